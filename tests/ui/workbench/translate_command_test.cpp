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
  main.rtf->Editor()->setFocus();
  QTest::keyClicks(main.rtf->Editor(), "Tree");
  QTest::keyClick(main.rtf->Editor(), Qt::Key_T, Qt::ControlModifier);

  const std::string listing = TreeListing();
  ASSERT_FALSE(listing.empty()) << "the shipped dictionary lists tree";
  EXPECT_EQ(main.Text1->Text(), listing + ". ");
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed");
  EXPECT_TRUE(main.Text1->Enabled());
  EXPECT_TRUE(FindCommand(main, "Trans")->isEnabled());
}

TEST_F(TranslateCommandTest, TheClausePaneShowsTheAnalysedWords) {
  FrmtransPre& main = TranslatingMainWindow();
  main.rtf2->SetText("left over");
  main.rtf->SetText("he is a boy");
  FindCommand(main, "Trans")->trigger();
  EXPECT_NE(main.rtf2->Text(), "left over");
  EXPECT_NE(main.rtf2->Text().find("boy"), std::string::npos) << main.rtf2->Text();
  EXPECT_FALSE(main.Text1->Text().empty());
}

TEST_F(TranslateCommandTest, ReadsTheStoredPreferencesForEachSentence) {
  FrmtransPre& main = TranslatingMainWindow();
  session_->Settings().SaveSetting("orunel", "Options", "User Option OCan", "1");
  session_->Settings().SaveSetting("orunel", "Options", "User Option OTense", "none");
  main.Translation->Context.Options.OTense = 2;
  main.rtf->SetText("tree");
  FindCommand(main, "Trans")->trigger();
  EXPECT_EQ(main.Translation->Context.Options.OCan, 1);
  EXPECT_EQ(main.Translation->Context.Options.OTense, 2)
      << "a stored value that is no number changes nothing";
}

TEST_F(TranslateCommandTest, ClosingDuringARunStopsItAndThenCloses) {
  FrmtransPre& main = TranslatingMainWindow();
  main.rtf->SetText("tree. tree. tree.");
  // The close arrives while the run processes pending events after its first sentence.
  QTimer::singleShot(0, &main, [&main] { main.close(); });
  FindCommand(main, "MnuTrans")->trigger();
  EXPECT_FALSE(main.Translation->Engine().Running());
  EXPECT_EQ(main.Text1->Text(), "") << "the sentence being translated is dropped";
  EXPECT_EQ(main.StatusPanelText(1), " 0%  Translation completed | Translation Aborted !");
  EXPECT_EQ(programEnded_, 1);
}

// A sentence given up (a missing word whose type is not chosen) is counted at the end of the run.
TEST_F(TranslateCommandTest, TheStatusLineCountsTheSentencesGivenUp) {
  FrmtransPre& main = TranslatingMainWindow();
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);                 // the notice about "xyzzy"
  ModalScript::Queue([](QDialog& chooser) { chooser.reject(); });  // no type for "xyzzy"
  main.rtf->SetText("He saw xyzzy today. Tree");
  FindCommand(main, "Trans")->trigger();
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed | 1 sentence not translated");
  EXPECT_EQ(ModalScript::Pending(), 0);
}

}  // namespace
}  // namespace orunel::testing
