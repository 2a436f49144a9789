#pragma once
// Where a small window goes so that it leaves another in view: a message about a dialog's fields is
// read with the fields, not over them.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace orunel {

// The top left corner for a window of size box that lies wholly in room and clear of keep: below
// keep, else above, right or left of it, each aligned with keep's nearer edge and held inside room.
// With no such place, below keep held inside room (as clear of keep as room allows).
QPoint PlaceClearOf(const QRect& keep, const QSize& box, const QRect& room);

}  // namespace orunel
