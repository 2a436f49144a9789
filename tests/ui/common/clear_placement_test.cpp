// A message about a dialog's fields goes beside the dialog: below it, else above, right or left, on
// the screen.
#include "ui/common/clear_placement.h"

#include <gtest/gtest.h>

namespace orunel::testing {
namespace {

TEST(PlaceClearOf, BelowElseAboveElseBesideAndAlwaysOnTheRoom) {
  const QRect room(0, 0, 800, 600);
  const QSize box(200, 100);
  struct Case {
    const char* where;
    QRect keep;
    QPoint corner;
  };
  const Case cases[] = {
      {"below", {300, 200, 300, 150}, {300, 350}},
      {"below, held inside the room", {700, 100, 90, 50}, {600, 150}},
      {"above: no room below", {300, 420, 300, 150}, {300, 320}},
      {"right: no room below or above", {100, 50, 300, 500}, {400, 50}},
      {"left: room on the left only", {500, 50, 300, 500}, {300, 50}},
      {"nowhere clear: below, held inside", {0, 0, 800, 600}, {0, 500}},
  };
  for (const Case& c : cases) {
    const QPoint corner = PlaceClearOf(c.keep, box, room);
    EXPECT_EQ(corner, c.corner) << c.where;
    EXPECT_TRUE(room.contains(QRect(corner, box))) << c.where;
  }
}

}  // namespace
}  // namespace orunel::testing
