// The splash and credits screens: what closes them, what they show afterwards, About mode.
#include <QFrame>
#include <QTextEdit>
#include <QTimer>

#include "ui/common/movie_player.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/frm_dev.h"
#include "ui/workbench/frm_splash.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

using StartupTest = WorkbenchTest;

// The four ways a test closes a movie screen, one test instance each.
enum class Dismiss { ClickWindow, ClickPicture, Key, MovieTakesFocus };

class SplashDismissTest : public WorkbenchTest, public ::testing::WithParamInterface<Dismiss> {};

// ClickWindow clicks the screen at (2, 2), apart from the Picture1 case; MovieTakesFocus only
// gives the movie widget focus, with a mouse reason, and clicks nothing.
void DismissScreen(MovieScreen& screen, Dismiss how) {
  switch (how) {
    case Dismiss::ClickWindow:
      QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(2, 2));
      break;
    case Dismiss::ClickPicture:
      QTest::mouseClick(screen.Picture1, Qt::LeftButton);
      break;
    case Dismiss::Key:
      QTest::keyClick(&screen, Qt::Key_Space);
      break;
    case Dismiss::MovieTakesFocus:
      screen.ShockwaveFlash1->setFocus(Qt::MouseFocusReason);
      break;
  }
}

// The splash is held in a QPointer, which becomes null once the widget is deleted; that is how the
// test sees it gone.
TEST_P(SplashDismissTest, ClosesAndShowsExactlyOneMaximisedMainWindow) {
  QPointer<FrmSplash> splash = workbench_->StartUp();
  ASSERT_TRUE(splash);
  ASSERT_TRUE(QTest::qWaitForWindowActive(splash));
  EXPECT_EQ(MainWindowCount(), 0) << "nothing but the splash at start-up";
  // LastError is streamed as the failure message when no movie loaded.
  EXPECT_TRUE(splash->ShockwaveFlash1->HasMovie()) << splash->ShockwaveFlash1->LastError().toStdString();
  EXPECT_TRUE(splash->ShockwaveFlash1->Playing());
  EXPECT_FALSE(splash->ShockwaveFlash1->MenuEnabled());

  DismissScreen(*splash, GetParam());
  Settle();

  EXPECT_TRUE(splash.isNull()) << "the splash is gone once closed";
  EXPECT_EQ(MainWindowCount(), 1);
  ASSERT_NE(workbench_->MainWindow(), nullptr);
  EXPECT_TRUE(workbench_->MainWindow()->windowState() & Qt::WindowMaximized);
  // Closing the splash must not end the program.
  EXPECT_EQ(programEnded_, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SplashDismissTest,
                         ::testing::Values(Dismiss::ClickWindow, Dismiss::ClickPicture, Dismiss::Key,
                                           Dismiss::MovieTakesFocus));

TEST_F(StartupTest, SplashStaysWhileItsMovieRuns) {
  QPointer<FrmSplash> splash = workbench_->StartUp();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
  // Far into the movie's loop: the screen has no timer of its own and does not close.
  splash->ShockwaveFlash1->Seek(60000);
  splash->ShockwaveFlash1->repaint();
  Settle();
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(MainWindowCount(), 0);
}

TEST_F(StartupTest, MissingMovieLeavesTheScreenBlankButItStillCloses) {
  // An empty temporary folder has no movie file, so the screen shows no movie but still keeps its
  // error text and closes on a key.
  MakeWorkbench(TestTmpDir("no-movies"));
  QPointer<FrmSplash> splash = workbench_->StartUp();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
  EXPECT_FALSE(splash->ShockwaveFlash1->HasMovie());
  EXPECT_FALSE(splash->ShockwaveFlash1->LastError().isEmpty());
  QTest::keyClick(splash, Qt::Key_Return);
  Settle();
  EXPECT_TRUE(splash.isNull());
  EXPECT_EQ(MainWindowCount(), 1);
}

// Runs About on the main window and dismisses the modal splash with a key once it is up.
void RunAbout(Workbench& workbench, FrmtransPre& main, bool& aboutModeWhileShown) {
  // The zero-delay timer fires once the event loop runs, which is while About's modal splash is
  // up. It records AboutMode then and presses A to close the splash; an ASSERT inside the lambda
  // only leaves the lambda.
  QTimer::singleShot(0, [&] {
    FrmSplash* about = workbench.Splash();
    ASSERT_NE(about, nullptr);
    aboutModeWhileShown = workbench.GetSession().AboutMode;
    EXPECT_TRUE(about->isModal());
    QTest::keyClick(about, Qt::Key_A);
  });
  workbench.About(&main);
}

TEST_F(StartupTest, AboutReplaysTheSplashWithoutASecondMainWindow) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  bool aboutModeWhileShown = false;
  RunAbout(*workbench_, *main, aboutModeWhileShown);
  Settle();
  // AboutMode is set only while the splash is shown and cleared after it.
  EXPECT_TRUE(aboutModeWhileShown);
  EXPECT_FALSE(session_->AboutMode);
  EXPECT_EQ(MainWindowCount(), 1);
  EXPECT_EQ(workbench_->MainWindow(), main);
  EXPECT_EQ(workbench_->Splash(), nullptr);
}

TEST_F(StartupTest, AboutCommandOfTheMenuRunsAbout) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  // The menu action is found by its object name "Mnuabout".
  QAction* about = main->findChild<QAction*>("Mnuabout");
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(about->isEnabled());
  bool shown = false;
  QTimer::singleShot(0, [&] {
    shown = workbench_->Splash() && workbench_->Splash()->isVisible();
    if (workbench_->Splash()) QTest::mouseClick(workbench_->Splash()->Picture1, Qt::LeftButton);
  });
  about->trigger();
  Settle();
  EXPECT_TRUE(shown);
  EXPECT_EQ(MainWindowCount(), 1);
}

// After the splash, About and the credits the main window is active with the keyboard in the English
// pane, so typing and Ctrl+T work without a click.
TEST_F(StartupTest, AfterEachScreenTheEnglishPaneHasTheKeyboard) {
  QPointer<FrmSplash> splash = workbench_->StartUp();
  ASSERT_TRUE(QTest::qWaitForWindowActive(splash));
  QTest::keyClick(splash, Qt::Key_Space);
  Settle();
  FrmtransPre* main = workbench_->MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  EXPECT_EQ(QApplication::focusWidget(), EnglishPane(*main).Editor()) << "after the splash";

  // The focus is moved to the Tamil pane before each screen, so an English-pane focus afterwards
  // comes from the screen closing, not from the earlier state.
  TamilPane(*main).Editor()->setFocus();
  bool aboutModeWhileShown = false;
  RunAbout(*workbench_, *main, aboutModeWhileShown);
  Settle();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  EXPECT_EQ(QApplication::focusWidget(), EnglishPane(*main).Editor()) << "after About";

  TamilPane(*main).Editor()->setFocus();
  QPointer<FrmDev> credits = workbench_->Credits(main);
  ASSERT_TRUE(QTest::qWaitForWindowActive(credits));
  QTest::keyClick(credits, Qt::Key_Space);
  Settle();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  EXPECT_EQ(QApplication::activeWindow(), main);
  EXPECT_EQ(QApplication::focusWidget(), EnglishPane(*main).Editor()) << "after the credits";
}

TEST_F(StartupTest, CreditsTwiceBringsTheSameScreenForwardWithoutRestartingIt) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  QPointer<FrmDev> credits = workbench_->Credits(main);
  ASSERT_TRUE(QTest::qWaitForWindowActive(credits));
  EXPECT_TRUE(credits->ShockwaveFlash1->HasMovie()) << credits->ShockwaveFlash1->LastError().toStdString();
  EXPECT_FALSE(credits->isModal()) << "the main window stays usable";
  // The movie is stopped at 2500 so a second Credits call that restarted it would show another
  // position.
  credits->ShockwaveFlash1->Stop();
  credits->ShockwaveFlash1->Seek(2500);

  // The second call returns the same screen object.
  EXPECT_EQ(workbench_->Credits(main), credits.data());
  Settle();
  EXPECT_EQ(credits->ShockwaveFlash1->Position(), 2500) << "the movie did not restart";

  QTest::keyClick(credits, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(credits.isNull());
  EXPECT_EQ(MainWindowCount(), 1);
  EXPECT_EQ(workbench_->MainWindow(), main);
  // Escape closes the credits without setting the main window's abort flag.
  EXPECT_FALSE(main->AbortRequested()) << "Esc in the credits screen is not the main window's Esc";
}

TEST_F(StartupTest, CreditsOverAModalWindowLeaveTheHiddenMainWindowHidden) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  // The main window is hidden as it would be under a modal post editor.
  main->hide();  // as while the post editor is open
  QDialog postEditor;
  bool creditsWereModal = false;
  bool mainShownAfterCredits = true;
  // The outer timer runs inside postEditor's exec loop; the inner one runs inside the loop
  // CreditsModal starts and closes the credits with Space. The main window's visibility is
  // recorded after Settle, then accept() ends exec.
  QTimer::singleShot(0, &postEditor, [&] {
    QTimer::singleShot(0, [&] {
      FrmDev* credits = workbench_->CreditsScreen();
      ASSERT_NE(credits, nullptr);
      creditsWereModal = credits->isModal();
      QTest::keyClick(credits, Qt::Key_Space);
    });
    workbench_->CreditsModal(&postEditor);
    Settle();
    mainShownAfterCredits = main->isVisible();
    postEditor.accept();
  });
  postEditor.exec();
  EXPECT_TRUE(creditsWereModal);
  EXPECT_FALSE(mainShownAfterCredits) << "showing the main window fails while the post editor is modal";
  EXPECT_EQ(workbench_->CreditsScreen(), nullptr);
}

// Closing the main window ends the program once and takes the open credits screen with it.
TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgramWithTheCreditsScreen) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  QPointer<FrmDev> credits = workbench_->Credits(main);
  main->close();
  Settle();
  EXPECT_EQ(programEnded_, 1);
  EXPECT_EQ(workbench_->MainWindow(), nullptr);
  EXPECT_TRUE(credits.isNull()) << "the credits screen belongs to the main window and goes with it";
}

}  // namespace
}  // namespace orunel::testing
