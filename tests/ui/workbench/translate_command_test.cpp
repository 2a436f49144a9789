// Translate in the main window: Ctrl+T and the toolbar button run the sentence translator on the
// English pane and write into the Tamil pane; a close during a run waits for the run to stop.
#include <QAction>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "engine/sentence/meanings_listing.h"
#include "morphology/verb_generator.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

class TranslateCommandTest : public WorkbenchTest {
 protected:
  std::string TreeListing() {
    ClauseFlags flags;
    VerbGenerator generator(session_->Dict(), flags);
    return GetMeanings(session_->Dict(), generator, "tree");
  }
};

TEST_F(TranslateCommandTest, CtrlTTranslatesTheTypedTextIntoTheTamilPane) {
  FrmtransPre& main = TranslatingMainWindow();
  EnglishPane(main).Editor()->setFocus();
  QTest::keyClicks(EnglishPane(main).Editor(), "Tree");
  QTest::keyClick(EnglishPane(main).Editor(), Qt::Key_T, Qt::ControlModifier);

  const std::string listing = TreeListing();
  ASSERT_FALSE(listing.empty()) << "the shipped dictionary lists tree";
  EXPECT_EQ(TamilPane(main).Text(), listing + ". ");
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed");
  EXPECT_TRUE(TamilPane(main).Enabled());
  EXPECT_TRUE(FindCommand(main, "Trans")->isEnabled());
}

TEST_F(TranslateCommandTest, TheClausePaneShowsTheAnalysedWords) {
  FrmtransPre& main = TranslatingMainWindow();
  ClausePane(main).SetText("left over");
  EnglishPane(main).SetText("he is a boy");
  FindCommand(main, "Trans")->trigger();
  EXPECT_NE(ClausePane(main).Text(), "left over");
  EXPECT_NE(ClausePane(main).Text().find("boy"), std::string::npos) << ClausePane(main).Text();
  EXPECT_FALSE(TamilPane(main).Text().empty());
}

TEST_F(TranslateCommandTest, ReadsTheStoredPreferencesForEachSentence) {
  FrmtransPre& main = TranslatingMainWindow();
  session_->Settings().SaveSetting("orunel", "Options", "User Option OCan", "1");
  session_->Settings().SaveSetting("orunel", "Options", "User Option OTense", "none");
  main.Translation->Options().OTense = 2;
  EnglishPane(main).SetText("tree");
  FindCommand(main, "Trans")->trigger();
  EXPECT_EQ(main.Translation->Options().OCan, 1);
  EXPECT_EQ(main.Translation->Options().OTense, 2) << "a stored value that is no number changes nothing";
}

TEST_F(TranslateCommandTest, ClosingDuringARunStopsItAndThenCloses) {
  FrmtransPre& main = TranslatingMainWindow();
  EnglishPane(main).SetText("tree. tree. tree.");
  MessageBox::QueueAnswer(MessageBox::Answer::Discard);  // the English text is not saved
  // The close arrives while the run processes pending events after its first sentence.
  QTimer::singleShot(0, &main, [&main] { main.close(); });
  FindCommand(main, "MnuTrans")->trigger();
  EXPECT_FALSE(main.Translation->Engine().Running());
  EXPECT_EQ(TamilPane(main).Text(), "") << "the sentence being translated is dropped";
  EXPECT_EQ(main.StatusPanelText(1), "0% of the text translated | Translation Aborted !");
  ASSERT_EQ(MessageBox::TakeAsked().size(), 1u) << "asked once the run has stopped";
  EXPECT_EQ(programEnded_, 1);
}

// A sentence given up (a missing word whose type is not chosen) is counted at the end of the run.
TEST_F(TranslateCommandTest, TheStatusLineCountsTheSentencesGivenUp) {
  FrmtransPre& main = TranslatingMainWindow();
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);                 // the notice about "xyzzy"
  ModalScript::Queue([](QDialog& chooser) { chooser.reject(); });  // no type for "xyzzy"
  EnglishPane(main).SetText("He saw xyzzy today. Tree");
  FindCommand(main, "Trans")->trigger();
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed | 1 sentence not translated");
  EXPECT_EQ(ModalScript::Pending(), 0);
}

}  // namespace
}  // namespace orunel::testing
