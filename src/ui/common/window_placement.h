#pragma once
// Placements read back from the settings are fitted to the screens as they are now: a stored
// placement may come from a larger screen, another scale factor or a damaged settings file.
#include <QRect>

namespace orunel {

// The wanted placement fitted inside room: no wider or taller than room (and at least one pixel),
// and moved so that all of it lies on room. An empty room leaves the size at most kMaxWindowSide.
QRect FittedToRoom(const QRect& wanted, const QRect& room);

// The wanted placement fitted to the available area of the screen that holds its centre, or of the
// primary screen when no screen does.
QRect FittedToScreen(const QRect& wanted);

inline constexpr int kMaxWindowSide = 8192;

}  // namespace orunel
