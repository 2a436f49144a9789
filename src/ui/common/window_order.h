#pragma once
// The program's windows in the order they were opened. Once tracking has started, every window that
// is shown gets a sequence number, so that a window can close the others from the most recent back.
//
// The tracking also gives the activation back when a window goes: a window manager does this by
// itself; without one the X server leaves the focus on the root window, so the window under would
// take no keys (no shortcuts, no Esc) and typed letters would go to whatever lies under the pointer.
// Once the window that hid is gone and no shown window is active, the modal window now shown (if any),
// else the most recently opened shown window, is activated.
#include <vector>

class QWidget;

namespace orunel {

// Starts the tracking (once per program; later calls do nothing).
void TrackWindowOrder();

// The visible top-level windows, the most recently opened first; windows shown before the tracking
// started come last, in no particular order.
std::vector<QWidget*> OpenWindowsNewestFirst();

// The window that should have the keys when no shown window is active: the active modal window, else
// the most recently opened shown window that takes the focus. Null when there is none.
QWidget* WindowToActivate();

}  // namespace orunel
