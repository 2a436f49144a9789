// A placement read back from the settings is fitted to the room on the screen.
#include "ui/common/window_placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace orunel {
namespace {

TEST(WindowPlacement, APlacementIsFittedInsideTheRoom) {
  const QRect room(0, 0, 1280, 1000);
  struct Case {
    const char* name;
    QRect wanted;
    QRect fitted;
  };
  const Case cases[] = {
      {"inside stays as it is", {30, 40, 600, 450}, {30, 40, 600, 450}},
      {"left of every screen", {-5000, 40, 600, 450}, {0, 40, 600, 450}},
      {"below every screen", {30, 90000, 600, 450}, {30, 550, 600, 450}},
      {"twice the screen's size", {0, 0, 2560, 2000}, {0, 0, 1280, 1000}},
      {"huge at a huge place", {143165576, -143165576, 143165576, 143165576}, {0, 0, 1280, 1000}},
      {"sticking out to the right", {1000, 0, 600, 450}, {680, 0, 600, 450}},
  };
  for (const Case& c : cases) EXPECT_EQ(FittedToRoom(c.wanted, room), c.fitted) << c.name;

  // A room away from the origin (a second screen, a panel at the top).
  EXPECT_EQ(FittedToRoom({0, 0, 600, 450}, {1280, 30, 1024, 738}), QRect(1280, 30, 600, 450));
  // No screen at all: a sane size all the same.
  const QRect noScreen = FittedToRoom({INT_MIN / 2, 0, INT_MAX / 2, INT_MAX / 2}, QRect());
  EXPECT_LE(noScreen.width(), kMaxWindowSide);
  EXPECT_LE(noScreen.height(), kMaxWindowSide);
  EXPECT_GE(noScreen.x(), 0);
}

// At a fractional device pixel ratio the room keeps to the device pixels surely on the screen: at 1.5 a
// 1280 x 1024 screen is 853 x 683 device-independent pixels, and a window that size would cover 1025
// rows.
TEST(WindowPlacement, TheRoomKeepsToWholeDevicePixels) {
  struct Case {
    QRect available;
    qreal ratio;
    QRect room;
  };
  const Case cases[] = {
      {{0, 0, 1280, 1024}, 1.0, {0, 0, 1280, 1024}},
      {{0, 0, 640, 512}, 2.0, {0, 0, 640, 512}},
      {{0, 0, 853, 683}, 1.5, {0, 0, 852, 682}},
      {{0, 20, 853, 663}, 1.5, {0, 20, 852, 662}},
  };
  for (const Case& c : cases) EXPECT_EQ(WholePixelRoom(c.available, c.ratio), c.room) << c.ratio;
}

}  // namespace
}  // namespace orunel
