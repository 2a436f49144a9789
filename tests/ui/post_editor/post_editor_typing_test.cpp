/*
 * Tests of typing and editing in the post editor. Typed keys go through the composer of the stored
 * mode. Scroll Lock switches between Tamil and English input, and the text keeps each stretch as a
 * run of its own script. The runs are compared as ScriptText, checked for their drawn faces,
 * carried through copy and paste, and handed back to the host on close. Further tests cover a
 * dialog-chosen font surviving Scroll Lock switches, the Ctrl+Shift size keys, panel keys showing
 * pressed while held, and how Shift and Caps Lock change the panel's codes.
 */
#include <QClipboard>
#include <QTextBlock>

#include "post_editor_fixture.h"
#include "support/drawn_stretches.h"
#include "support/script_text_print.h"
#include "tamil/tam_literal.h"
#include "ui/common/tam_qstring.h"

namespace orunel::testing {
namespace {

// Modes 1 and 3 each run a composer. Mode 2 has none, so its keys insert nothing, yet the text
// still counts as changed and the script state is 2 (Tamil).
TEST_F(PostEditorTest, TypedKeysGoThroughTheComposerOfTheModeWhileTheFaceIsTam) {
  struct Case {
    const char* mode;
    const char* keys;
    std::string expected;
  };
  // In "h s" the typed space ends ka, so s stands alone as 222 instead of joining ka as it does in
  // "hs".
  const Case cases[] = {
      {"1", "fh", tam({232, 163})},  // ka, aa-sign
      {"1", "pf", tam({65})},        // the i dead key, then ka: ki
      {"1", "T&", tam({254})},
      {"3", "hq", tam({232, 163})},
      {"3", "hs", tam({65})},
      {"3", "h s", tam({232, 32, 222})},
      {"2", "fhq", ""},  // no composer for mode 2: printable keys insert nothing
  };
  for (const Case& c : cases) {
    StoreMode(c.mode);
    PostEditorWindow& editor = Shown();
    QTest::keyClicks(&Text1(editor), c.keys);
    EXPECT_EQ(editor.TamText(), c.expected) << c.mode << " " << c.keys;
    EXPECT_FALSE(editor.TextUnchanged());
    EXPECT_EQ(editor.ScriptState(), 2);
  }
}

// Tamil kaa, English "Hq, ", Tamil ka: as typed with Scroll Lock switched on and off between.
ScriptText KaaEnglishKa() {
  // Three runs: Tamil kaa, the English "Hq, ", then Tamil ka.
  ScriptText text = ScriptText::Tamil(tam({232, 163}));
  text.Append("Hq, ", Script::English);
  text.Append(tam({232}), Script::Tamil);
  return text;
}

TEST_F(PostEditorTest, ScrollLockSwitchesWhatIsTypedAndTheTextKeepsItsScripts) {
  StoreMode("3");
  PostEditorWindow& editor = Shown();
  QTest::keyClicks(&Text1(editor), "hq");
  Click(Qt::Key_ScrollLock);
  // Switching Scroll Lock does not re-font text already typed. Only CurFont and the panel captions
  // move to the English face.
  EXPECT_EQ(Text1(editor).font().family(), "TAM-Vazhan") << "the text already there stays Tamil";
  EXPECT_EQ(editor.CurFont(), "ARIAL");
  EXPECT_EQ(CharacterKey(editor, 0).font().family(), "ARIAL");
  EXPECT_EQ(CharacterKey(editor, 0).text(), "q");  // English captions
  QTest::keyClicks(&Text1(editor), "Hq, ");
  EXPECT_EQ(editor.ScriptState(), 1);

  Click(Qt::Key_ScrollLock);
  EXPECT_EQ(editor.CurFont(), "TAM-Vazhan");
  EXPECT_EQ(CharacterKey(editor, 0).text(), TamToQString(tam({221})));
  QTest::keyClicks(&Text1(editor), "h");
  EXPECT_EQ(editor.ScriptState(), 2);

  // Runs compares run by run with scripts, while TamText concatenates the bytes of all runs.
  EXPECT_EQ(editor.Runs(), KaaEnglishKa());
  EXPECT_EQ(editor.TamText(), tam({232, 163}) + "Hq, " + tam({232}));
  using Stretches = std::vector<std::pair<QString, QString>>;
  // Each stretch must be drawn in its own script's face, so the English run shows in ARIAL between
  // two TAM-Vazhan stretches.
  EXPECT_EQ(DrawnStretches(Text1(editor)), (Stretches{{TamToQString(tam({232, 163})), "TAM-Vazhan"},
                                                      {"Hq, ", "ARIAL"},
                                                      {TamToQString(tam({232})), "TAM-Vazhan"}}));

  // Typing Tamil inside the English run gives Tamil, and English inside Tamil gives English.
  Click(Qt::Key_Home);
  // Home followed by two Right presses puts the cursor between H and q, inside the English run.
  // Tamil typed there splits that run in two.
  for (int i = 0; i < 2; ++i) Click(Qt::Key_Right);  // over the letter kaa, then over H
  QTest::keyClicks(&Text1(editor), "h");
  ScriptText inside = ScriptText::Tamil(tam({232, 163}));
  inside.Append("H", Script::English);
  inside.Append(tam({232}), Script::Tamil);
  inside.Append("q, ", Script::English);
  inside.Append(tam({232}), Script::Tamil);
  EXPECT_EQ(editor.Runs(), inside);

  // Closing asks before handing the text back. The Yes answer lets HandBack receive the runs, with
  // English still marked as English.
  MessageBox::QueueAnswer(MessageBox::Answer::Yes);
  EXPECT_TRUE(editor.close());
  MessageBox::TakeAsked();
  ASSERT_FALSE(host_.handedBackRuns.empty());
  EXPECT_EQ(host_.handedBackRuns.back(), inside) << "English goes back as English";
}

TEST_F(PostEditorTest, CopyAndPasteKeepTheEnglishOfTheText) {
  PostEditorWindow& editor = Shown();
  editor.SetRuns(KaaEnglishKa());
  EXPECT_EQ(editor.Runs(), KaaEnglishKa());
  Text1(editor).selectAll();
  Trigger("mnuEditCopy");
  // The clipboard gets Unicode text: the Tamil runs are converted and the English goes in as
  // typed.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "கா"
            "Hq, "
            "க")
      << "English as typed";

  Trigger("mnuFileNew");
  Trigger("mnuEditPaste");
  EXPECT_EQ(editor.Runs(), KaaEnglishKa());

  // Plain text from another program keeps each stretch in its script, whatever the keys type; what
  // has no form in its script is left out and counted on the status bar.
  ScriptText kaaCat = ScriptText::Tamil(tam({232, 163}) + " ");
  kaaCat.Append("cat", Script::English);
  ScriptText helloKaa = ScriptText::English("Hello  ");
  helloKaa.Append(tam({232, 163}), Script::Tamil);
  const struct {
    const char* pasted;
    const ScriptText& runs;
    const char* status;
  } pastes[] = {
      {"கா cat", kaaCat, ""},
      {"Hello \xF0\x9F\x98\x80 கா", helloKaa, "1 pasted character has no form here and was left out"},
  };
  // Both Scroll Lock states must give the same runs, because the script of a pasted stretch comes
  // from its characters and not from the current keys.
  for (const bool english : {false, true}) {
    if (english) Click(Qt::Key_ScrollLock);
    for (const auto& paste : pastes) {
      // Each follows a paste, an edit: New asks before it clears.
      MessageBox::QueueAnswer(MessageBox::Answer::Yes);
      Trigger("mnuFileNew");
      QGuiApplication::clipboard()->setText(QString::fromUtf8(paste.pasted));
      Trigger("mnuEditPaste");
      // Runs are compared by their serialized form.
      EXPECT_EQ(editor.Runs().Serialized(), paste.runs.Serialized()) << english << " " << paste.pasted;
      EXPECT_EQ(StatusBar(editor).currentMessage().toStdString(), paste.status) << paste.pasted;
    }
  }
}

// A face chosen through the dialog is stored per script, so switching Scroll Lock on and off again
// brings back TAM-Other at 14 points.
TEST_F(PostEditorTest, AFontChosenThroughTheDialogStaysThroughTwoSwitches) {
  PostEditorWindow& editor = Shown();
  FontDialog::QueueAnswer(QFont("TAM-Other", 14));
  Trigger("Mnufonts");
  EXPECT_EQ(Text1(editor).font().family(), "TAM-Other");
  Click(Qt::Key_ScrollLock);
  Click(Qt::Key_ScrollLock);
  EXPECT_EQ(Text1(editor).font().family(), "TAM-Other");
  EXPECT_EQ(Text1(editor).font().pointSize(), 14);
}

TEST_F(PostEditorTest, CtrlShiftFullStopAndCommaChangeTheSizeAndNothingElseDoes) {
  PostEditorWindow& editor = Shown();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int size;
  } steps[] = {
      {Qt::Key_Greater, Qt::ControlModifier | Qt::ShiftModifier, 13},
      {Qt::Key_Greater, Qt::ControlModifier | Qt::ShiftModifier, 14},
      {Qt::Key_Less, Qt::ControlModifier | Qt::ShiftModifier, 13},
      {Qt::Key_Period, Qt::ControlModifier, 13},
      {Qt::Key_Greater, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, 13},
  };
  for (const auto& step : steps) {
    Click(step.key, step.modifiers);
    EXPECT_EQ(Text1(editor).font().pointSize(), step.size);
  }
}

TEST_F(PostEditorTest, HeldKeysShowPressedOnThePanel) {
  StoreMode("1");
  PostEditorWindow& editor = Shown();
  KeyboardPanel& panel = Frame1(editor);
  QTest::keyPress(&Text1(editor), Qt::Key_Q);
  EXPECT_TRUE(CharacterKey(editor, 0).LooksPressed());
  // Keys without an on-screen key leave Q as it is when they come up.
  for (Qt::Key other : {Qt::Key_F5, Qt::Key_Escape, Qt::Key_Left, Qt::Key_CapsLock}) {
    QTest::keyPress(&Text1(editor), other);
    QTest::keyRelease(&Text1(editor), other);
    EXPECT_TRUE(CharacterKey(editor, 0).LooksPressed()) << other;
  }
  QTest::keyRelease(&Text1(editor), Qt::Key_Q);
  EXPECT_FALSE(CharacterKey(editor, 0).LooksPressed());

  // The Typewriter pictures of keys 10 and 11 swap for their pressed versions.
  QTest::keyPress(&Text1(editor), Qt::Key_BracketLeft);
  EXPECT_TRUE(CharacterKey(editor, 10).GlyphPicturePressed());
  QTest::keyRelease(&Text1(editor), Qt::Key_BracketLeft);
  EXPECT_FALSE(CharacterKey(editor, 10).GlyphPicturePressed());
  EXPECT_EQ(CharacterKey(editor, 10).GlyphPictureKind(), KeyPicture::Stroke);

  // Enter has no PanelKey of its own here, so its pressed state is read from the panel.
  QTest::keyPress(&Text1(editor), Qt::Key_Return);
  EXPECT_TRUE(panel.EnterShowsPressed());
  QTest::keyRelease(&Text1(editor), Qt::Key_Return);
  EXPECT_FALSE(panel.EnterShowsPressed());
  // Space, Backspace and Control map to Command5, Command3 and Command4_1, and each must look
  // pressed only while held.
  for (auto [key, button] : {std::pair{Qt::Key_Space, "Command5"}, std::pair{Qt::Key_Backspace, "Command3"},
                             std::pair{Qt::Key_Control, "Command4_1"}}) {
    QTest::keyPress(&Text1(editor), key);
    EXPECT_TRUE(Key(editor, button).LooksPressed()) << key;
    QTest::keyRelease(&Text1(editor), key);
    EXPECT_FALSE(Key(editor, button).LooksPressed()) << key;
  }
}

TEST_F(PostEditorTest, ShiftShowsTheOtherCaseAndCapsLockTogglesThePanelCaps) {
  StoreMode("1");
  PostEditorWindow& editor = Shown();
  QTest::keyPress(&Text1(editor), Qt::Key_Shift);
  EXPECT_TRUE(editor.Keyboard().ShiftOn());
  // Holding Shift switches the whole panel to its upper row. Key 34 gets code 33 and the Tamil
  // caption 250, which is key 34 in kTypewriterUpper.
  EXPECT_EQ(editor.Keyboard().KeyCodes()[0], 81);   // Q
  EXPECT_EQ(editor.Keyboard().KeyCodes()[34], 33);  // !
  EXPECT_EQ(CharacterKey(editor, 34).text(), TamToQString(tam({250})));
  QTest::keyRelease(&Text1(editor), Qt::Key_Shift);
  EXPECT_FALSE(editor.Keyboard().ShiftOn());
  EXPECT_EQ(editor.Keyboard().KeyCodes()[0], 113);
  EXPECT_EQ(editor.Keyboard().KeyCodes()[34], 49);

  Click(Qt::Key_CapsLock);
  EXPECT_TRUE(editor.Keyboard().CapsOn());
  EXPECT_EQ(editor.Keyboard().KeyCodes()[0], 81);
  // With Caps on, Shift turns letters back to lower case, matching the caps != shift rule of the
  // key table test.
  QTest::keyPress(&Text1(editor), Qt::Key_Shift);  // with Caps on, Shift shows lower case
  EXPECT_EQ(editor.Keyboard().KeyCodes()[0], 113);
  QTest::keyRelease(&Text1(editor), Qt::Key_Shift);
  Click(Qt::Key_CapsLock);
  EXPECT_FALSE(editor.Keyboard().CapsOn());
  EXPECT_EQ(editor.Keyboard().KeyCodes()[0], 113);
}

}  // namespace
}  // namespace orunel::testing
