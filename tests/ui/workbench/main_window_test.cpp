// The main window: layout on resize, icon animation, Esc, the Tamil pane, start-up state.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>

#include "tamil/tam_literal.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_qstring.h"
#include "ui/workbench/main_icon_frames.h"
#include "ui/workbench/status_clock.h"
#include "ui/workbench/twips.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// Fixture adding a normal, non-maximised window, resizing with settling, and a check of how the
// three panes stack.
class MainWindowTest : public WorkbenchTest {
 protected:
  // The shown main window starts maximised; showNormal restores it so that resize takes effect,
  // and Settle lets the layout run before any check.
  FrmtransPre& ShowNormal() {
    FrmtransPre& main = ShownMainWindow();
    main.showNormal();
    Settle();
    return main;
  }

  // Settles after the resize so the layout code has run before the caller measures anything.
  static void ResizeTo(FrmtransPre& main, int width, int height) {
    main.resize(width, height);
    Settle();
  }

  // The layout invariants after any resize: English at the top-left, Tamil directly below it, the
  // clause pane below Tamil at a fixed Twips(495) height, and every pane at x 0, Twips(125)
  // narrower than the frame, with a right margin Twips(250) inside its width.
  static void ExpectPanesStacked(const FrmtransPre& main) {
    EXPECT_EQ(EnglishPane(main).geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(TamilPane(main).y(), EnglishPane(main).y() + EnglishPane(main).height())
        << "Tamil pane right below the English";
    EXPECT_EQ(ClausePane(main).y(), TamilPane(main).y() + TamilPane(main).height())
        << "clause pane below the Tamil";
    EXPECT_EQ(ClausePane(main).height(), Twips(495));
    for (const RichTextBox* pane : {&EnglishPane(main), &TamilPane(main), &ClausePane(main)}) {
      EXPECT_EQ(pane->x(), 0);
      EXPECT_EQ(pane->width(), main.frameGeometry().width() - Twips(125));
      EXPECT_EQ(pane->RightMargin(), pane->width() - Twips(250));
    }
  }
};

// The state right after the first show: maximised, titled "Orunel", all panes empty, status panel
// 1 empty, progress range 0 to 100, and the panes stacked with equal English and Tamil heights.
TEST_F(MainWindowTest, StartsMaximisedWithCaptionAndEmptyPanes) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  EXPECT_EQ(main->windowTitle(), "Orunel") << "\"*\" marks a change, which there is not yet";
  EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(EnglishPane(*main).Text(), "");
  EXPECT_EQ(TamilPane(*main).Text(), "");
  EXPECT_EQ(ClausePane(*main).Text(), "");
  EXPECT_EQ(session_->Dict().DictOpened, -1) << "the window's load opened the dictionary";
  EXPECT_EQ(main->StatusPanelText(1), "") << "nothing to report";
  EXPECT_EQ(main->Progress().Min, 0);
  EXPECT_EQ(main->Progress().Max, 100);
  ExpectPanesStacked(*main);
  EXPECT_EQ(EnglishPane(*main).height(), TamilPane(*main).height());
}

// A second ShowMainWindow returns the same window rather than creating another.
TEST_F(MainWindowTest, SecondShowKeepsTheOneWindow) {
  FrmtransPre* first = workbench_->ShowMainWindow();
  EXPECT_EQ(workbench_->ShowMainWindow(), first);
  EXPECT_EQ(MainWindowCount(), 1);
}

// The workbench is rebuilt on an empty temporary folder that holds no dictionary.
TEST_F(MainWindowTest, DictionaryThatCannotBeOpenedIsShownInTheStatusBar) {
  MakeWorkbench(TestTmpDir("no-dictionary"));
  FrmtransPre* main = workbench_->ShowMainWindow();
  EXPECT_EQ(session_->Dict().DictOpened, 0);
  EXPECT_NE(main->StatusPanelText(1).find("dictionary could not be opened"), std::string::npos)
      << main->StatusPanelText(1);
  EXPECT_TRUE(main->isVisible()) << "the program goes on without a dictionary";
}

// Comparing the connection pointers shows the window reused the dictionary that was already open.
TEST_F(MainWindowTest, AlreadyOpenedDictionaryIsNotOpenedAgain) {
  session_->Dict().OpenDictionary();
  const SqlDatabase* connection = session_->Dict().DictDb.get();
  workbench_->ShowMainWindow();
  EXPECT_EQ(session_->Dict().DictDb.get(), connection);
}

// Each case resizes, then checks the width, the stacking and that the panes fill the central area.
TEST_F(MainWindowTest, LayoutFollowsEveryResize) {
  FrmtransPre& main = ShowNormal();
  struct Case {
    int width;
    int height;
    int expectedWidth;
  };
  // At 300 wide the window comes back at Twips(7155), which the comment treats as the minimum
  // width.
  const Case cases[] = {
      {700, 500, 700},
      {300, 400, Twips(7155)},  // too narrow: springs back to the minimum width
      {900, 650, 900},
  };
  for (const Case& c : cases) {
    ResizeTo(main, c.width, c.height);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(main.width(), c.expectedWidth);
    ExpectPanesStacked(main);
    EXPECT_EQ(EnglishPane(main).height(), TamilPane(main).height())
        << "English and Tamil panes share the height";
    // A difference of up to one pixel is allowed between the central widget's height and the
    // clause pane's bottom.
    const int area = main.centralWidget()->height();
    EXPECT_LE(std::abs(area - (ClausePane(main).y() + ClausePane(main).height())), 1)
        << "the panes fill the area";
  }
}

// Once a 700x500 layout is in place, shrinking to 60 high keeps the earlier pane heights instead
// of squeezing them.
TEST_F(MainWindowTest, TooLowWindowKeepsPaneHeightsButStillStacksThePanes) {
  FrmtransPre& main = ShowNormal();
  ResizeTo(main, 700, 500);
  const int before = EnglishPane(main).height();
  ASSERT_GT(before, 0);
  ResizeTo(main, 700, 60);
  // Guards that 60 pixels really left no room between toolbar and status bar, so the rest of the
  // test checks the intended case.
  ASSERT_LE(main.statusBar()->y() - Toolbar(main).geometry().bottom(), ClausePane(main).height())
      << "no room left for the panes";
  EXPECT_EQ(EnglishPane(main).height(), before);
  EXPECT_EQ(TamilPane(main).height(), before);
  ExpectPanesStacked(main);
}

// Lays out the maximised window without restoring it and expects English wider than the minimum
// width.
TEST_F(MainWindowTest, MaximisedWindowIsLaidOutAtItsFullWidth) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  Settle();
  ASSERT_TRUE(main->windowState() & Qt::WindowMaximized);
  ExpectPanesStacked(*main);
  EXPECT_GT(EnglishPane(*main).width(), Twips(7155));
}

// Timer1_Timer is called directly instead of waiting for the timer. With nine frames, tick 9 shows
// frame 0 again and leaves the counter at 1, and the 19 ticks wrap twice.
TEST_F(MainWindowTest, IconRunsThroughNineFramesAndStartsAgain) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  const auto& frames = MainIconFrames();
  EXPECT_EQ(main->IconFrameCounter(), 0);
  for (int tick = 0; tick < 2 * kIconFrameCount + 1; ++tick) {
    const int shown = tick % kIconFrameCount;
    main->Timer1_Timer();
    // Equal cache keys mean the window icon is the very frame image, not merely a similar one.
    EXPECT_EQ(main->windowIcon().cacheKey(), frames[static_cast<size_t>(shown)].cacheKey())
        << "tick " << tick;
    EXPECT_EQ(main->IconFrameCounter(), (shown + 1) % kIconFrameCount);
  }
  // Checks the animation timer as it runs on its own: active, with a 200 ms interval.
  const QTimer* timer = main->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 200);
}

// Waits for the window to be active so the key presses reach it.
TEST_F(MainWindowTest, EscInAnyPaneRequestsAbort) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  for (RichTextBox* pane : {&EnglishPane(*main), &TamilPane(*main), &ClausePane(*main)}) {
    SCOPED_TRACE(pane->objectName().toStdString());
    // The flag is cleared on each pass so each pane has to raise it itself.
    main->SetAbortRequested(false);
    pane->setFocus();
    QTest::keyClick(pane->Editor(), Qt::Key_Escape);
    EXPECT_TRUE(main->AbortRequested());
  }
}

// The Tamil pane uses the TAM font family at 12.75 points, and its text must read back as the same
// bytes that were set.
TEST_F(MainWindowTest, TamilPaneShowsTamTextInTheTamFontAndReadsItBackByteForByte) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  EXPECT_EQ(TamilPane(*main).font().family(), kTamFontFamily);
  EXPECT_DOUBLE_EQ(TamilPane(*main).font().pointSizeF(), 12.75);
  EXPECT_EQ(TamilPane(*main).SelFontName(), kTamFontFamily);
  // nAAn oru (with pulli), kau, the no-break glyph 160, shri, and dead consonants in the 128-159 range.
  const std::string tamil =
      tam({239, 163, 161, 32, 229, 188, 32, 170, 232, 247, 160, 255, 130, 140, 152, 159});
  TamilPane(*main).SetText(tamil);
  EXPECT_EQ(TamilPane(*main).Text(), tamil);
  // Setting the start at the text's length puts the cursor at the end, so SetSelText appends.
  TamilPane(*main).SetSelStart(static_cast<int>(tamil.size()));
  TamilPane(*main).SetSelText(tam({32, 176}));
  EXPECT_EQ(TamilPane(*main).Text(), tamil + tam({32, 176}));
}

// Panels 1 to 4 carry text, and the out-of-range indices 0 and 5 read as empty.
TEST_F(MainWindowTest, StatusBarHasFourPanelsAndClockRuns) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  main->SetStatusPanelText(1, "Translation is in process");
  main->SetStatusPanelText(2, "|||||");
  EXPECT_EQ(main->StatusPanelText(1), "Translation is in process");
  EXPECT_EQ(main->StatusPanelText(2), "|||||");
  EXPECT_FALSE(main->StatusPanelText(3).empty()) << "the clock";
  const std::string num = main->StatusPanelText(4);
  // Either value is accepted, since the Num Lock state lies outside the test's control.
  EXPECT_TRUE(num.empty() || num == "NUM");
  EXPECT_EQ(main->StatusPanelText(0), "");
  EXPECT_EQ(main->StatusPanelText(5), "");
}

// The clock changes once a minute: seconds in its form ("HH:mm:ss", the C locale's short time) stood at
// ":00" after the first minute. It shows hours and minutes in the desktop's form.
TEST_F(MainWindowTest, TheClockShowsNoSecondsThatWouldStandStill) {
  // Pairs of a time format and what WithoutSeconds makes of it: the seconds field goes together
  // with the separator before it, "zzz" milliseconds go too ("HH:mm:ss.zzz" gives "HH:mm"), and a
  // leading AP stays ("AP h:mm:ss" gives "AP h:mm").
  const std::pair<const char*, const char*> formats[] = {
      {"HH:mm:ss", "HH:mm"},     {"h:mm:ss AP", "h:mm AP"}, {"H.mm.ss", "H.mm"},
      {"HH:mm:ss.zzz", "HH:mm"}, {"h:mm AP", "h:mm AP"},    {"HH 'h' mm", "HH 'h' mm"},
      {"AP h:mm:ss", "AP h:mm"}, {"H:mm:s", "H:mm"},
  };
  for (const auto& [format, clock] : formats) EXPECT_EQ(WithoutSeconds(format), clock) << format;
  // For each listed locale the clock format keeps the minutes and has no 's'.
  for (const QLocale& locale : {QLocale::c(), QLocale("en_US"), QLocale("de_DE"), QLocale("fi_FI"),
                                QLocale("fr_FR"), QLocale("ja_JP"), QLocale("ta_IN")}) {
    EXPECT_FALSE(ClockFormat(locale).contains('s')) << locale.name().toStdString();
    EXPECT_TRUE(ClockFormat(locale).contains('m')) << locale.name().toStdString();
  }

  // The times before and after the show bracket the moment the clock was first set, so a minute
  // turning over in between still matches one of the two.
  const QTime before = QTime::currentTime();
  FrmtransPre* main = workbench_->ShowMainWindow();
  const std::string shown = main->StatusPanelText(3);
  const QTime after = QTime::currentTime();
  EXPECT_TRUE(shown == QStringToBytes(ClockText(QLocale::system(), before)) ||
              shown == QStringToBytes(ClockText(QLocale::system(), after)))
      << shown;
}

// Checks the menu bar's four titles in order and a subset of the items by object name, caption,
// shortcut and starting state.
TEST_F(MainWindowTest, MenusAndToolbarCarryTheirCommandsDisabledUntilTheyWork) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  const QStringList menus = {"&File", "&Edit", "&Utility", "&Help"};
  QStringList shown;
  for (QAction* action : main->menuBar()->actions()) shown << action->text();
  EXPECT_EQ(shown, menus);

  struct Command {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabled;
  };
  const Command commands[] = {
      {"MnuNew", "&New", "Ctrl+N", true},
      {"MnuSave", "&Save English Content", "Ctrl+S", true},
      {"MnuExit", "E&xit", "", true},
      {"MnuFR", "Find && Replace", "Ctrl+H", true},
      {"mnueditadd", "&Add Word", "Ctrl+W", false},
      {"MnuTrans", "&Translate", "Ctrl+T", true},
      {"MnuOpt", "&Preferance", "", true},
      {"MnuSpellChk", "Spell Check", "Shift+F7", true},
      {"MnuContents", "&Contents", "F1", true},
      {"MnuDevinfo", "C&redits", "", true},
      {"Mnuabout", "&About", "Ctrl+F1", true},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    const QAction* action = main->findChild<QAction*>(c.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), c.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(c.shortcut));
    EXPECT_EQ(action->isEnabled(), c.enabled);
  }
  const QAction* size12 = main->findChild<QAction*>("size1");
  ASSERT_NE(size12, nullptr);
  EXPECT_TRUE(size12->isChecked());

  // Separators are written as "|", so the joined string fixes both the buttons' order and their
  // grouping.
  QStringList keys;
  for (QAction* action : Toolbar(*main).actions())
    keys << (action->isSeparator() ? QString("|") : action->objectName());
  EXPECT_EQ(keys.join(" "), "New Open | Save SaveT | Print | Cut Copy Paste | Trans NAdd VAdd Pref | ETamil");
  // The Print button's tooltip names English printing, and its drop-down menu holds the Tamil (tp)
  // and English (ep) entries.
  const QAction* print = main->findChild<QAction*>("Print");
  ASSERT_NE(print, nullptr);
  ASSERT_NE(print->menu(), nullptr);
  EXPECT_EQ(print->toolTip(), "Print English Content");
  EXPECT_NE(print->menu()->findChild<QAction*>("tp"), nullptr);
  EXPECT_NE(print->menu()->findChild<QAction*>("ep"), nullptr);
}

// After Exit and a settle, the program-ended counter is 1 and no main window is left.
TEST_F(MainWindowTest, ExitEndsTheProgram) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  main->findChild<QAction*>("MnuExit")->trigger();
  Settle();
  EXPECT_EQ(programEnded_, 1);
  EXPECT_EQ(MainWindowCount(), 0);
}

}  // namespace
}  // namespace orunel::testing
