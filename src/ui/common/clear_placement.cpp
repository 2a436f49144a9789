/*
 * Finds where a box fits inside a room without covering a kept rectangle, trying four sides in
 * turn.
 */
#include "ui/common/clear_placement.h"

#include <algorithm>

namespace orunel {
namespace {

// Clamps at so that a length fits in the room; if the room is too short, max makes roomStart win.
// Room 0..100, length 30, at 90 gives 70.
int HeldInside(int at, int length, int roomStart, int roomLength) {
  return std::max(roomStart, std::min(at, roomStart + roomLength - length));
}

}  // namespace

QPoint PlaceClearOf(const QRect& keep, const QSize& box, const QRect& room) {
  const int x = HeldInside(keep.left(), box.width(), room.left(), room.width());
  const int y = HeldInside(keep.top(), box.height(), room.top(), room.height());
  // QRect's bottom() and right() are inclusive, so the +1 starts the box just past keep.
  const QPoint candidates[] = {
      {x, keep.bottom() + 1},          // below
      {x, keep.top() - box.height()},  // above
      {keep.right() + 1, y},           // right
      {keep.left() - box.width(), y},  // left
  };
  for (const QPoint& at : candidates) {
    const QRect placed(at, box);
    if (room.contains(placed) && !placed.intersects(keep)) return at;
  }
  // With no side free, below keep clamped into the room, which may overlap keep.
  return {x, HeldInside(keep.bottom() + 1, box.height(), room.top(), room.height())};
}

}  // namespace orunel
