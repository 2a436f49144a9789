// The wizard's pages: Back/Next/Exit per page, the page checks and their messages, the focus hints,
// and the Tamil box's keys.
#include <QKeyEvent>

#include "frm_verb_fixture.h"
#include "tamil/keyboard_session.h"

namespace orunel::testing {
namespace {

using FrmVerbPages = FrmVerbTest;

TEST_F(FrmVerbPages, PresentVerbWalksThroughThePages) {
  FrmVerb& w = Open();
  EXPECT_EQ(w.windowTitle(), "Orunel- Verb Addition.");
  EXPECT_EQ(w.CurrentPage, 0);
  EXPECT_FALSE(w.CommBack->isEnabled());
  EXPECT_EQ(w.CommExit->text(), "E&xit");
  EXPECT_TRUE(w.OptTense[0]->isChecked());

  w.TxtEword->setText("walk");
  w.CommNext->click();
  EXPECT_EQ(w.CurrentPage, 1);
  const QString forms[] = {"walk", "walked", "walked", "walking", "walks"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(w.TxtTense[i]->text(), forms[i]);
  EXPECT_TRUE(w.FrameInt[1]->isVisible());
  EXPECT_FALSE(w.FrameInt[0]->isVisible());
  EXPECT_TRUE(w.TxtTense[0]->hasFocus());
  EXPECT_EQ(w.LblMsg->text(), "Present Form");
  EXPECT_EQ(w.CommExit->text(), "&Cancel");
  EXPECT_TRUE(w.CommBack->isEnabled());

  w.CommNext->click();
  EXPECT_EQ(w.CurrentPage, 2);
  EXPECT_EQ(w.LblEword->text(), "walk");
  EXPECT_TRUE(w.TxtTMean->hasFocus());

  w.CommBack->click();
  EXPECT_EQ(w.CurrentPage, 1);
  EXPECT_TRUE(w.TxtTense[3]->hasFocus()) << "back to page 1 focuses the present participle";
  EXPECT_EQ(w.LblMsg->text(), "Present Participle Form");

  // A correction on page 1, then Cancel: page 0 with every box kept.
  w.TxtTense[1]->setText("walkd");
  w.CommExit->click();
  EXPECT_EQ(w.CurrentPage, 0);
  EXPECT_EQ(w.TxtTense[1]->text(), "walkd");
  EXPECT_EQ(w.TxtEword->text(), "walk");
  EXPECT_EQ(w.TxtEword->selectedText(), "walk");
  // Next proposes the forms again, over the correction.
  w.CommNext->click();
  EXPECT_EQ(w.TxtTense[1]->text(), "walked");

  w.CommExit->click();
  EXPECT_EQ(w.CurrentPage, 0);
  w.CommExit->click();
  EXPECT_FALSE(w.isVisible()) << "Exit on page 0 closes";
  EXPECT_EQ(session_->WordAdded, 0);
}

TEST_F(FrmVerbPages, AnEmptyVerbIsRefusedWithABlinkingHintAndAMessage) {
  FrmVerb& w = Open();
  w.TxtEword->setText("   ");
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  w.CommNext->click();
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Please Enter the Verb you want to add");
  EXPECT_EQ(w.CurrentPage, 0);
  EXPECT_TRUE(w.TxtEword->hasFocus());
  EXPECT_EQ(w.LblMsg->text(), "Please Enter the Verb you want to add");
  EXPECT_TRUE(w.Timer1.isActive());
  EXPECT_EQ(w.Timer1.interval(), 750);

  w.Timer1_Timer();
  EXPECT_FALSE(w.LblMsg->isVisible());
  EXPECT_FALSE(w.HintShown);
  w.Timer1_Timer();
  EXPECT_TRUE(w.LblMsg->isVisible());

  // A focus hint stops the blinking.
  w.TxtTense[0]->setFocus();
  w.TxtEword->clearFocus();
  w.TxtEword->setFocus();
  EXPECT_EQ(w.LblMsg->text(), "Enter the Verb");
  EXPECT_FALSE(w.Timer1.isActive());
}

TEST_F(FrmVerbPages, AVerbInAnotherTenseGoesIntoItsBox) {
  FrmVerb& w = Open();
  w.TxtEword->setText("wrote");
  w.OptTense[1]->setChecked(true);
  w.CommNext->click();
  EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "no message box for another tense";
  EXPECT_EQ(w.CurrentPage, 1);
  EXPECT_EQ(w.TxtTense[1]->text(), "wrote");
  for (size_t i : {0, 2, 3, 4}) EXPECT_EQ(w.TxtTense[i]->text(), "") << i;

  w.CommNext->click();
  EXPECT_EQ(w.CurrentPage, 1);
  EXPECT_EQ(w.LblMsg->text(), "Enter all forms");
  EXPECT_TRUE(w.Timer1.isActive());
  EXPECT_TRUE(w.TxtTense[0]->hasFocus());

  // A box holding only blanks counts as empty.
  const char* typed[] = {"write", "wrote", "written", "writing", "  "};
  for (size_t i = 0; i < 5; ++i) w.TxtTense[i]->setText(typed[i]);
  w.CommNext->click();
  EXPECT_EQ(w.CurrentPage, 1);
  EXPECT_TRUE(w.TxtTense[4]->hasFocus());
}

TEST_F(FrmVerbPages, EscapeCancelsToPageZeroAndThenCloses) {
  FrmVerb& w = Open();
  w.TxtEword->setText("walk");
  w.CommNext->click();
  w.CommNext->click();
  ASSERT_EQ(w.CurrentPage, 2);
  QTest::keyClick(w.TxtTMean, Qt::Key_Escape);
  EXPECT_EQ(w.CurrentPage, 0);
  EXPECT_TRUE(w.isVisible());
  QTest::keyClick(w.TxtEword, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FrmVerbPages, EnterInTheEnglishBoxesDoesNothing) {
  FrmVerb& w = Open();
  w.TxtEword->setText("walk");
  QTest::keyClick(w.TxtEword, Qt::Key_Return);
  EXPECT_EQ(w.CurrentPage, 0);
  w.CommNext->click();
  QTest::keyClick(w.TxtTense[0], Qt::Key_Return);
  EXPECT_EQ(w.CurrentPage, 1);
}

TEST_F(FrmVerbPages, TheTamilBoxTakesEnterAsNextAndSwitchesLayouts) {
  FrmVerb& w = Open();
  EXPECT_EQ(session_->Keyboard().OTMode, kTypewriterMode)
      << "no stored mode: the default layout, not raw keys";
  w.TxtEword->setText("walk");
  w.CommNext->click();
  w.CommNext->click();
  ASSERT_TRUE(w.TxtTMean->hasFocus());
  EXPECT_EQ(w.LblMsg->text(), KeyboardModeHint(kTypewriterMode));

  QTest::keyClick(w.TxtTMean, Qt::Key_F2);
  EXPECT_EQ(session_->Keyboard().OTMode, kTamil99Mode);
  EXPECT_EQ(Setting("Options", "User Option OTMode"), "3");
  EXPECT_EQ(w.LblMsg->text(),
            "Current Mode: Tamil99 | Press 'F3' for Typewriter Mode\nEnter the Relavant Word in Tamil  ");

  // Enter with no meaning: the check fails, and the mode hint replaces its message at once.
  QTest::keyClick(w.TxtTMean, Qt::Key_Return);
  EXPECT_EQ(w.CurrentPage, 2);
  EXPECT_EQ(w.LblMsg->text(), KeyboardModeHint(kTamil99Mode));
  EXPECT_FALSE(w.Timer1.isActive());

  QTest::keyClick(w.TxtTMean, Qt::Key_F3);
  EXPECT_EQ(session_->Keyboard().OTMode, kTypewriterMode);
  EXPECT_EQ(Setting("Options", "User Option OTMode"), "1");
  EXPECT_EQ(w.LblMsg->text(), KeyboardModeHint(kTypewriterMode));

  QTest::keyClicks(w.TxtTMean, "ed");
  EXPECT_FALSE(w.TxtTMean->TamText().empty());
  EXPECT_EQ(w.TxtTMean->TamText().find('e'), std::string::npos) << "keys are composed, not typed raw";
  QTest::keyClick(w.TxtTMean, Qt::Key_Return);
  EXPECT_EQ(w.CurrentPage, 3);
  EXPECT_EQ(w.CommNext->text(), "&Save");
}

TEST_F(FrmVerbPages, AStoredModeIsUsedAndAModeWithoutComposerIsNot) {
  const std::pair<std::string, int> cases[] = {
      {"3", kTamil99Mode}, {"1", kTypewriterMode}, {"0", kTypewriterMode}, {"7", kTypewriterMode}};
  for (const auto& [stored, mode] : cases) {
    MakeSession();
    session_->Settings().SaveSetting("orunel", "Options", "User Option OTMode", stored);
    Open();
    EXPECT_EQ(session_->Keyboard().OTMode, mode) << stored;
  }
}

}  // namespace
}  // namespace orunel::testing
