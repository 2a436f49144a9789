// The wizard's pages: Back/Next/Exit per page, the page checks and their messages, the focus hints,
// and the Tamil box's keys.
#include <QKeyEvent>

#include "frm_verb_fixture.h"
#include "tamil/keyboard_session.h"

namespace orunel::testing {
namespace {

using FrmVerbPages = FrmVerbTest;

// Next on page 0 proposes every form of "walk", and Back from page 2 returns to page 1. Cancel
// takes page 1 back to page 0 with the boxes kept, and Exit on page 0 closes without saving.
TEST_F(FrmVerbPages, PresentVerbWalksThroughThePages) {
  FrmVerb& w = Open();
  EXPECT_EQ(w.windowTitle(), "Orunel- Verb Addition.");
  EXPECT_EQ(w.Page(), 0);
  EXPECT_FALSE(Find<QPushButton>(w, "CommBack")->isEnabled());
  EXPECT_EQ(Find<QPushButton>(w, "CommExit")->text(), "E&xit");
  // The first tense option is checked by default, so the typed verb counts as the form of box 0,
  // the present.
  EXPECT_TRUE(Find<QRadioButton>(w, "OptTense", 0)->isChecked());

  Find<QLineEdit>(w, "TxtEword")->setText("walk");
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_EQ(w.Page(), 1);
  // The boxes hold present, past, past participle, present participle and third person, in that
  // order. The hints "Present Form" for box 0 and "Present Participle Form" for box 3 agree with
  // it.
  const QString forms[] = {"walk", "walked", "walked", "walking", "walks"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Find<QLineEdit>(w, "TxtTense", i)->text(), forms[i]);
  EXPECT_TRUE(Find<QFrame>(w, "FrameInt", 1)->isVisible());
  EXPECT_FALSE(Find<QFrame>(w, "FrameInt", 0)->isVisible());
  EXPECT_TRUE(Find<QLineEdit>(w, "TxtTense", 0)->hasFocus());
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), "Present Form");
  EXPECT_EQ(Find<QPushButton>(w, "CommExit")->text(), "&Cancel");
  EXPECT_TRUE(Find<QPushButton>(w, "CommBack")->isEnabled());

  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_EQ(w.Page(), 2);
  EXPECT_EQ(Find<QLabel>(w, "LblEword")->text(), "walk");
  EXPECT_TRUE(Find<TamilLineEdit>(w, "TxtTMean")->hasFocus());

  QTest::mouseClick(Find<QPushButton>(w, "CommBack"), Qt::LeftButton);
  EXPECT_EQ(w.Page(), 1);
  EXPECT_TRUE(Find<QLineEdit>(w, "TxtTense", 3)->hasFocus())
      << "back to page 1 focuses the present participle";
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), "Present Participle Form");

  // A correction on page 1, then Cancel: page 0 with every box kept.
  Find<QLineEdit>(w, "TxtTense", 1)->setText("walkd");
  QTest::mouseClick(Find<QPushButton>(w, "CommExit"), Qt::LeftButton);
  EXPECT_EQ(w.Page(), 0);
  EXPECT_EQ(Find<QLineEdit>(w, "TxtTense", 1)->text(), "walkd");
  EXPECT_EQ(Find<QLineEdit>(w, "TxtEword")->text(), "walk");
  // The verb is selected on return to page 0, so typing replaces it.
  EXPECT_EQ(Find<QLineEdit>(w, "TxtEword")->selectedText(), "walk");
  // Next proposes the forms again, over the correction.
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>(w, "TxtTense", 1)->text(), "walked");

  QTest::mouseClick(Find<QPushButton>(w, "CommExit"), Qt::LeftButton);
  EXPECT_EQ(w.Page(), 0);
  QTest::mouseClick(Find<QPushButton>(w, "CommExit"), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible()) << "Exit on page 0 closes";
  EXPECT_FALSE(w.Saved());
}

// Blanks alone count as no verb. The refusal shows a message box and the same text on the hint
// line, and Timer1, at 750 ms, makes that line blink.
TEST_F(FrmVerbPages, AnEmptyVerbIsRefusedWithABlinkingHintAndAMessage) {
  FrmVerb& w = Open();
  Find<QLineEdit>(w, "TxtEword")->setText("   ");
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Please Enter the Verb you want to add");
  EXPECT_EQ(w.Page(), 0);
  EXPECT_TRUE(Find<QLineEdit>(w, "TxtEword")->hasFocus());
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), "Please Enter the Verb you want to add");
  EXPECT_TRUE(Find<QTimer>(w, "Timer1")->isActive());
  EXPECT_EQ(Find<QTimer>(w, "Timer1")->interval(), 750);

  // WaitForBlink polls for up to 5000 ms. Waiting for the line to hide and then to show again
  // proves a whole blink cycle, and the star label hides along with the message.
  ASSERT_TRUE(WaitForBlink(w, false));
  EXPECT_FALSE(Find<QLabel>(w, "LblMsg")->isVisible());
  EXPECT_FALSE(Find<QLabel>(w, "LblStar")->isVisible());
  ASSERT_TRUE(WaitForBlink(w, true));
  EXPECT_TRUE(Find<QLabel>(w, "LblMsg")->isVisible());

  // A focus hint stops the blinking.
  Find<QLineEdit>(w, "TxtTense", 0)->setFocus();
  // Moving the focus away and back gives TxtEword a new focus-in, whose hint replaces the refusal
  // text.
  Find<QLineEdit>(w, "TxtEword")->clearFocus();
  Find<QLineEdit>(w, "TxtEword")->setFocus();
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), "Enter the Verb");
  EXPECT_FALSE(Find<QTimer>(w, "Timer1")->isActive());
}

// A verb is spelt in English letters: "zunk1" went through, in any tense, and was stored as a verb.
TEST_F(FrmVerbPages, AVerbWithADigitIsRefusedInEveryTense) {
  // Each pass opens a new wizard, so every tense option starts from page 0. "zunk1" must raise
  // kEnglishLettersMessage in a box and keep the focus in TxtEword whichever tense is chosen.
  for (size_t tense = 0; tense < 4; ++tense) {
    FrmVerb& w = Open();
    Find<QLineEdit>(w, "TxtEword")->setText("zunk1");
    Find<QRadioButton>(w, "OptTense", tense)->setChecked(true);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u) << tense;
    EXPECT_EQ(asked[0].text, FrmVerb::kEnglishLettersMessage);
    EXPECT_EQ(w.Page(), 0) << tense;
    EXPECT_TRUE(Find<QLineEdit>(w, "TxtEword")->hasFocus());
  }

  // A form corrected on page 1 into one with a digit stops there too.
  FrmVerb& w = Open();
  Find<QLineEdit>(w, "TxtEword")->setText("zunk");
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  ASSERT_EQ(w.Page(), 1);
  // A digit in a form corrected on page 1 is reported only on the hint line, with
  // kEnglishFormsMessage and the focus on that box, and raises no message box.
  Find<QLineEdit>(w, "TxtTense", 3)->setText("zunk1ing");
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_EQ(w.Page(), 1);
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), FrmVerb::kEnglishFormsMessage);
  EXPECT_TRUE(Find<QLineEdit>(w, "TxtTense", 3)->hasFocus());
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
}

// A verb typed under another tense option fills only that tense's box and proposes no other form.
// The next Next therefore fails with "Enter all forms", blinks, and focuses the first empty box,
// box 0.
TEST_F(FrmVerbPages, AVerbInAnotherTenseGoesIntoItsBox) {
  FrmVerb& w = Open();
  Find<QLineEdit>(w, "TxtEword")->setText("wrote");
  Find<QRadioButton>(w, "OptTense", 1)->setChecked(true);
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "no message box for another tense";
  EXPECT_EQ(w.Page(), 1);
  EXPECT_EQ(Find<QLineEdit>(w, "TxtTense", 1)->text(), "wrote");
  for (size_t i : {0, 2, 3, 4}) EXPECT_EQ(Find<QLineEdit>(w, "TxtTense", i)->text(), "") << i;

  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_EQ(w.Page(), 1);
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), "Enter all forms");
  EXPECT_TRUE(Find<QTimer>(w, "Timer1")->isActive());
  EXPECT_TRUE(Find<QLineEdit>(w, "TxtTense", 0)->hasFocus());

  // A box holding only blanks counts as empty.
  const char* typed[] = {"write", "wrote", "written", "writing", "  "};
  // With box 4 holding two blanks the check still fails, and now it focuses box 4, the only box
  // left empty.
  for (size_t i = 0; i < 5; ++i) Find<QLineEdit>(w, "TxtTense", i)->setText(typed[i]);
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_EQ(w.Page(), 1);
  EXPECT_TRUE(Find<QLineEdit>(w, "TxtTense", 4)->hasFocus());
}

// Escape follows the Exit button: from page 2 it cancels back to page 0, and on page 0 it closes.
TEST_F(FrmVerbPages, EscapeCancelsToPageZeroAndThenCloses) {
  FrmVerb& w = Open();
  Find<QLineEdit>(w, "TxtEword")->setText("walk");
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  ASSERT_EQ(w.Page(), 2);
  QTest::keyClick(Find<TamilLineEdit>(w, "TxtTMean"), Qt::Key_Escape);
  EXPECT_EQ(w.Page(), 0);
  EXPECT_TRUE(w.isVisible());
  QTest::keyClick(Find<QLineEdit>(w, "TxtEword"), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

// Esc acts as Exit (Cancel on pages 1 to 3) wherever the focus stands: a box, a button, a check box.
TEST_F(FrmVerbPages, EscapeFromAnyControlOfAnyPageCancelsToPageZero) {
  FrmVerb& w = Open();
  Find<QLineEdit>(w, "TxtEword")->setText("walk");
  const struct {
    int page;
    const char* control;
  } steps[] = {{1, "TxtTense1"}, {1, "CommNext"}, {2, "CommBack"}, {3, "ChktWORD0"}, {3, "CommExit"}};
  // Every step starts on page 0, since the previous Escape returned there, and the English verb
  // stays in its box. Pressing Next step.page times therefore reaches the page under test.
  for (const auto& step : steps) {
    for (int page = 0; page < step.page; ++page) {
      // The Next pressed while on page 2 needs a Tamil meaning, or page 2's check would stop the
      // walk short of page 3.
      if (page == 2) Find<TamilLineEdit>(w, "TxtTMean")->SetTamText(Tam("நட"));
      QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    }
    ASSERT_EQ(w.Page(), step.page) << step.control;
    auto* control = Find<QWidget>(w, step.control);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_EQ(w.Page(), 0) << step.control;
    EXPECT_TRUE(w.isVisible()) << step.control;
  }
}

// The example line of page 2 reads as one line: "join =>" left of its Tamil, on the same middle line.
TEST_F(FrmVerbPages, TheExampleLineStandsOnOneLine) {
  FrmVerb& w = Open();
  Find<QLineEdit>(w, "TxtEword")->setText("walk");
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  ASSERT_EQ(w.Page(), 2);
  // Equal vertical centres, with both labels centred vertically, keep the two texts on one line
  // even if the labels differ in height.
  const QRect join = Find<QLabel>(w, "Label4_0")->geometry();
  const QRect tamil = Find<QLabel>(w, "Label4_1")->geometry();
  EXPECT_LT(join.right(), tamil.left());
  EXPECT_EQ(join.center().y(), tamil.center().y());
  for (const char* name : {"Label4_0", "Label4_1"})
    EXPECT_TRUE(Find<QLabel>(w, name)->alignment() & Qt::AlignVCenter) << name;
}

// Enter in an English box is Next, the default button, as in any wizard (it did nothing, and the
// user waited); one Enter is one page.
TEST_F(FrmVerbPages, EnterInTheEnglishBoxesPressesNext) {
  FrmVerb& w = Open();
  // Next is the default button, so Return in a line edit presses it. Each Return must move exactly
  // one page, from 0 to 1 and then from 1 to 2.
  EXPECT_TRUE(Find<QPushButton>(w, "CommNext")->isDefault());
  Find<QLineEdit>(w, "TxtEword")->setText("walk");
  QTest::keyClick(Find<QLineEdit>(w, "TxtEword"), Qt::Key_Return);
  EXPECT_EQ(w.Page(), 1);
  QTest::keyClick(Find<QLineEdit>(w, "TxtTense", 0), Qt::Key_Return);
  EXPECT_EQ(w.Page(), 2);
  EXPECT_EQ(Find<QLabel>(w, "LblEword")->text(), "walk");
}

// With no stored value the mode is typewriter. F2 switches to Tamil99 and stores "3", F3 returns
// to typewriter and stores "1", and each switch rewrites the hint line.
TEST_F(FrmVerbPages, TheTamilBoxTakesEnterAsNextAndSwitchesLayouts) {
  FrmVerb& w = Open();
  EXPECT_EQ(session_->Keyboard().OTMode, kTypewriterMode)
      << "no stored mode: the default layout, not raw keys";
  Find<QLineEdit>(w, "TxtEword")->setText("walk");
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  ASSERT_TRUE(Find<TamilLineEdit>(w, "TxtTMean")->hasFocus());
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), KeyboardModeHint(kTypewriterMode));

  QTest::keyClick(Find<TamilLineEdit>(w, "TxtTMean"), Qt::Key_F2);
  EXPECT_EQ(session_->Keyboard().OTMode, kTamil99Mode);
  EXPECT_EQ(Setting("Options", "User Option OTMode"), "3");
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(),
            "Current Mode: Tamil99 | Press 'F3' for Typewriter Mode\nEnter the Relavant Word in Tamil  ");

  // Enter with no meaning: the check fails, and the mode hint replaces its message at once.
  QTest::keyClick(Find<TamilLineEdit>(w, "TxtTMean"), Qt::Key_Return);
  EXPECT_EQ(w.Page(), 2);
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), KeyboardModeHint(kTamil99Mode));
  EXPECT_FALSE(Find<QTimer>(w, "Timer1")->isActive());

  QTest::keyClick(Find<TamilLineEdit>(w, "TxtTMean"), Qt::Key_F3);
  EXPECT_EQ(session_->Keyboard().OTMode, kTypewriterMode);
  EXPECT_EQ(Setting("Options", "User Option OTMode"), "1");
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), KeyboardModeHint(kTypewriterMode));

  QTest::keyClicks(Find<TamilLineEdit>(w, "TxtTMean"), "ed");
  EXPECT_FALSE(Find<TamilLineEdit>(w, "TxtTMean")->TamText().empty());
  EXPECT_EQ(Find<TamilLineEdit>(w, "TxtTMean")->TamText().find('e'), std::string::npos)
      << "keys are composed, not typed raw";
  QTest::keyClick(Find<TamilLineEdit>(w, "TxtTMean"), Qt::Key_Return);
  // With a meaning typed, Enter passes page 2's check, and on page 3 the Next button becomes Save.
  EXPECT_EQ(w.Page(), 3);
  EXPECT_EQ(Find<QPushButton>(w, "CommNext")->text(), "&Save");
}

TEST_F(FrmVerbPages, AStoredModeIsUsedAndAModeWithoutComposerIsNot) {
  // "3" selects Tamil99 and "1" typewriter. "0" and "7" fall back to typewriter.
  const std::pair<std::string, int> cases[] = {
      {"3", kTamil99Mode}, {"1", kTypewriterMode}, {"0", kTypewriterMode}, {"7", kTypewriterMode}};
  for (const auto& [stored, mode] : cases) {
    // Each case saves its mode into a fresh session before the wizard opens, so no case's mode
    // carries into the next.
    MakeSession();
    session_->Settings().SaveSetting("orunel", "Options", "User Option OTMode", stored);
    Open();
    EXPECT_EQ(session_->Keyboard().OTMode, mode) << stored;
  }
}

}  // namespace
}  // namespace orunel::testing
