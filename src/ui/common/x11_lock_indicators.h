#pragma once
// The keyboard's lock indicators on an X server, through XKB. Kept apart because the X11 headers
// define macros that clash with Qt's names.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace orunel {

// True when the program runs on an X server whose XKB extension answers.
bool X11LockIndicatorsAvailable();

// The indicator of a lock key (virtual-key code 20, 144 or 145); false when it cannot be read.
bool ReadX11LockIndicator(int virtualKey, bool& on);

// Watches the indicator of a lock key: changed(on) runs each time the server reports that it changed
// (an XKB indicator event), so nothing is polled. Destroying the returned object ends the watch;
// nullptr when there is no X server with XKB or the indicator has no name there.
std::unique_ptr<QObject> WatchX11LockIndicator(int virtualKey, std::function<void(bool)> changed);

// The state of the indicators of mask that an X event carries, when it is an XKB indicator event
// (state or map notify) of the extension whose first event code is xkbEventBase and it concerns them.
std::optional<bool> IndicatorInXkbEvent(const void* xcbEvent, int xkbEventBase, std::uint32_t mask);

}  // namespace orunel
