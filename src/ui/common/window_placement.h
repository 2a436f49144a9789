#pragma once
// Placements read back from the settings are fitted to the screens as they are now: a stored
// placement may come from a larger screen, another scale factor or a damaged settings file.
#include <QRect>

class QScreen;

namespace orunel {

// The wanted placement fitted inside room: no wider or taller than room (and at least one pixel),
// and moved so that all of it lies on room. An empty room leaves the size at most kMaxWindowSide.
QRect FittedToRoom(const QRect& wanted, const QRect& room);

// The part of an available area, given in device-independent pixels at a device pixel ratio, that a
// window can fill without a device pixel past the area's edge. At a fractional ratio the area's size
// was rounded: 1024 rows at 1.5 are 682.67, shown as 683, and a window 683 tall would be 1025 rows.
QRect WholePixelRoom(const QRect& available, qreal ratio);

// The room windows have on the screen: its available area in whole device pixels.
QRect ScreenRoom(const QScreen& screen);

// The wanted placement fitted to the room on the screen that holds its centre, or on the primary
// screen when no screen does.
QRect FittedToScreen(const QRect& wanted);

inline constexpr int kMaxWindowSide = 8192;

}  // namespace orunel
