// Hand-placed controls grow to their texts in the font in use and keep their places and order: what was
// right of or below a grown control moves on by as much, frames and the window grow to hold it all.
#include "ui/common/fit_to_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <vector>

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

// Each fit starts from the design, not from the places the last fit left. Preferences, a banner beside
// tab pages whose frames need more room than designed, grew a few pixels at every refit (every page
// or focus change) and so had another width at every opening.
TEST(FitToFontTest, FittingAgainAndAgainGivesTheSameWindow) {
  QDialog window;
  window.resize(300, 140);
  auto* banner = new QWidget(&window);
  banner->setGeometry(0, 0, 25, 140);
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(24, 0, 270, 110);
  for (const char* caption : {"General", "Structure"}) {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("%1: a frame title longer than its frame").arg(caption), page);
    frame->setGeometry(8, 4, 120, 50);
    auto* option = new QCheckBox("An option with a long caption", frame);
    option->setGeometry(8, 20, 60, 20);
    tabs->addTab(page, caption);
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  FitToFont(window);
  const QSize size = window.size();
  const QRect fitted = tabs->geometry();
  EXPECT_FALSE(fitted.intersects(banner->geometry()));
  for (int again = 0; again < 3; ++again) {
    banner->setGeometry(0, 0, 25, window.height());  // as the window's resize event keeps it
    tabs->setCurrentIndex(again % 2);
    QApplication::processEvents();
    FitToFont(window);
    EXPECT_EQ(tabs->geometry(), fitted) << again;
    EXPECT_EQ(window.size(), size) << again;
  }
}

// A frame that only keeps values and is never shown took the room its list box needed and pushed every
// shown control right, leaving an empty band along the window's left.
TEST(FitToFontTest, AHiddenControlNeitherTakesRoomNorPushes) {
  QDialog window;
  window.resize(300, 100);
  auto* store = new QGroupBox(&window);
  store->setGeometry(0, 0, 7, 7);
  auto* list = new QComboBox(store);
  list->setGeometry(0, 0, 100, 30);
  store->hide();
  auto* caption = new QLabel("Word", &window);
  caption->setGeometry(16, 10, 100, 20);
  FitToFont(window);
  EXPECT_EQ(caption->geometry(), QRect(16, 10, 100, 20));
  EXPECT_EQ(window.size(), QSize(300, 100));
}

// Pages shown one at a time keep their room while hidden: the window has one size whichever shows.
// A control the window places itself after the fit (stars beside a hint) stays where it was put.
TEST(FitToFontTest, PagesKeepTheirRoomAndAPlaceGivenLaterStays) {
  QDialog window;
  window.resize(200, 100);
  std::vector<QWidget*> pages;
  for (const char* caption : {"Short", "A caption far longer than the page it stands on"}) {
    auto* page = new QFrame(&window);
    page->setGeometry(10, 10, 100, 50);
    auto* label = new QLabel(caption, page);
    label->setGeometry(5, 5, 90, 20);
    KeepRoomWhenHidden(*page);
    pages.push_back(page);
  }
  auto* hint = new QLabel("A hint", &window);
  hint->setGeometry(40, 70, 100, 20);
  auto* star = new QLabel("*", &window);
  star->setGeometry(30, 70, 8, 20);
  window.show();
  QSize first;
  for (QWidget* shown : {pages[0], pages[1], pages[0]}) {
    for (QWidget* page : pages) page->setVisible(page == shown);
    FitToFont(window);
    if (first.isEmpty()) first = window.size();
    EXPECT_EQ(window.size(), first);
  }
  EXPECT_GT(first.width(), 200);
  star->move(hint->x() - star->width(), hint->y() + 2);
  const QRect placed = star->geometry();
  FitToFont(window);
  FitToFont(window);
  EXPECT_EQ(star->geometry(), placed);
  EXPECT_EQ(window.size(), first);
}

}  // namespace
}  // namespace orunel::testing
