#pragma once
// The program's windows in the order they were opened. Once tracking has started, every window that
// is shown gets a sequence number, so that a window can close the others from the most recent back.
#include <vector>

class QWidget;

namespace orunel {

// Starts the tracking (once per program; later calls do nothing).
void TrackWindowOrder();

// The visible top-level windows, the most recently opened first; windows shown before the tracking
// started come last, in no particular order.
std::vector<QWidget*> OpenWindowsNewestFirst();

}  // namespace orunel
