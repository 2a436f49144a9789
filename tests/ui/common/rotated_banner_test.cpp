#include "ui/common/rotated_banner.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

namespace orunel {
namespace {

TEST(RotatedFontPixelHeight, FollowsTheScreenResolution) {
  struct Case {
    double points, twipsPerPixel;
    int pixels;
  } const cases[] = {
      {12, 15, 16},    {14.25, 15, 19}, {14.25, 12, 24}, {9.75, 15, 13},  // 13.0
      {12.75, 15, 17},                                                    // 17.0
      {0.375, 15, 0},  // 0.5: halves go to the even neighbour
      {1.125, 15, 2},  // 1.5
      {12, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RotatedFontPixelHeight(c.points, c.twipsPerPixel), c.pixels) << c.points << " pt";
  }
}

// The bounding box of the caption's light grey pixels, and how many fall in each half of it.
struct Ink {
  QRect box;
  int lowerHalf = 0;
  int upperHalf = 0;
};

Ink FindInk(const QImage& image, QColor text) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (QColor(image.pixel(x, y)) == text) ink.box |= QRect(x, y, 1, 1);
    }
  }
  const int middle = ink.box.center().y();
  for (int y = ink.box.top(); y <= ink.box.bottom(); ++y) {
    for (int x = ink.box.left(); x <= ink.box.right(); ++x) {
      if (QColor(image.pixel(x, y)) != text) continue;
      (y > middle ? ink.lowerHalf : ink.upperHalf) += 1;
    }
  }
  return ink;
}

TEST(RotatedBanner, DrawsTheCaptionReadingUpwardsFromTheBottom) {
  RotatedBanner banner;
  banner.resize(40, 400);
  QFont font = banner.font();
  font.setPointSizeF(14.25);
  banner.setFont(font);
  // A heavy first letter and a light tail: reading upwards, the heavy end is at the bottom.
  banner.RotateText(QStringLiteral("MMMM.........."));
  const QImage image = banner.grab().toImage();

  EXPECT_EQ(QColor(image.pixel(35, 5)), QColor(128, 128, 128));
  const Ink ink = FindInk(image, QColor(192, 192, 192));
  ASSERT_FALSE(ink.box.isEmpty());
  EXPECT_GT(ink.box.height(), 3 * ink.box.width());
  EXPECT_GT(ink.lowerHalf, 2 * ink.upperHalf);
  EXPECT_GE(ink.box.bottom(), 400 - 12);  // 100 twips above the bottom edge, less the side bearing
  EXPECT_LE(ink.box.bottom(), 400 - 5);
  EXPECT_LE(ink.box.left(), 8);
}

TEST(RotatedBanner, CaptionTakesTheBannerFaceAtItsComputedHeight) {
  RotatedBanner banner;
  QFont font("Arial Black");
  font.setPointSizeF(12);
  font.setBold(true);
  banner.setFont(font);
  const QFont caption = banner.CaptionFont();
  EXPECT_EQ(caption.family(), QStringLiteral("Arial Black"));
  EXPECT_EQ(caption.pixelSize(), RotatedFontPixelHeight(12, 1440.0 / banner.logicalDpiY()));
  EXPECT_FALSE(caption.bold());
}

}  // namespace
}  // namespace orunel
