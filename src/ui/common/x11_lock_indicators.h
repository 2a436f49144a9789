#pragma once
// The keyboard's lock indicators on an X server, through XKB. Kept apart because the X11 headers
// define macros that clash with Qt's names.

namespace orunel {

// True when the program runs on an X server whose XKB extension answers.
bool X11LockIndicatorsAvailable();

// The indicator of a lock key (virtual-key code 20, 144 or 145); false when it cannot be read.
bool ReadX11LockIndicator(int virtualKey, bool& on);

}  // namespace orunel
