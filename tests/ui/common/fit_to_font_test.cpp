// Hand-placed controls grow to their texts in the font in use and keep their places and order: what was
// right of or below a grown control moves on by as much, frames and the window grow to hold it all.
#include "ui/common/fit_to_font.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orunel::testing {
namespace {

TEST(FitToFontTest, AGrownCaptionMovesWhatFollowsItAndTheWindowGrows) {
  QDialog window;
  window.setFixedSize(300, 120);
  auto* label = new QLabel("A caption far longer than the room it was given", &window);
  label->setGeometry(10, 10, 60, 20);
  auto* box = new QLineEdit(&window);
  box->setGeometry(80, 10, 100, 30);
  auto* below = new QPushButton("OK", &window);
  below->setGeometry(10, 60, 50, 25);
  auto* right = new QPushButton("Cancel", &window);
  right->setGeometry(200, 60, 80, 25);
  auto* across = new QLineEdit(&window);
  across->setGeometry(10, 90, 280, 30);

  const int grow = QFontMetrics(label->font()).horizontalAdvance(label->text()) - 60;
  ASSERT_GT(grow, 0);
  FitToFont(window);

  EXPECT_GE(label->contentsRect().width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
  EXPECT_EQ(label->pos(), QPoint(10, 10));
  EXPECT_EQ(box->geometry(), QRect(80 + grow, 10, 100, 30)) << "moved on, not stretched";
  EXPECT_EQ(below->geometry(), QRect(10, 60, 50, 25)) << "left of the grown edge";
  EXPECT_EQ(right->geometry(), QRect(200 + grow, 60, 80, 25)) << "the column moves as one";
  EXPECT_EQ(across->geometry(), QRect(10, 90, 280 + grow, 30)) << "reaching past the edge, it widens";
  EXPECT_EQ(window.size(), QSize(300 + grow, 120)) << "a fixed size stays fixed, at the new size";
  EXPECT_EQ(window.minimumSize(), window.maximumSize());

  FitToFont(window);
  EXPECT_EQ(window.size(), QSize(300 + grow, 120)) << "fitting again changes nothing";
}

TEST(FitToFontTest, AFrameGrowsForItsTitleAndItsControlsAndMovesWhatIsBelowIt) {
  QDialog window;
  window.resize(200, 200);
  auto* frame = new QGroupBox("A frame title too long for its frame", &window);
  frame->setGeometry(10, 10, 100, 60);
  auto* option = new QCheckBox("An option with a long caption", frame);
  option->setGeometry(5, 30, 50, 20);
  auto* under = new QPushButton("OK", &window);
  under->setGeometry(10, 100, 80, 25);
  QFont large = frame->font();
  large.setPointSizeF(large.pointSizeF() * 2);
  frame->setFont(large);  // the title is then taller than the room above the option

  FitToFont(window);

  const QRect title = GroupBoxTitleRect(*frame);
  EXPECT_TRUE(frame->rect().contains(title));
  EXPECT_FALSE(option->geometry().intersects(title)) << "the option starts below the title";
  EXPECT_GE(option->width(), TextNeed(*option).width());
  EXPECT_GE(option->height(), QFontMetrics(option->font()).height());
  EXPECT_GE(under->y(), frame->geometry().bottom() + 1 + (100 - 70)) << "the gap under the frame stays";
  EXPECT_EQ(under->x(), 10);
  EXPECT_GE(window.width(), frame->geometry().right() + 1);
  EXPECT_GE(window.height(), under->geometry().bottom() + 1);
}

}  // namespace
}  // namespace orunel::testing
