#include "post_editor_fixture.h"
#include "tamil/tam_literal.h"
#include "ui/common/tam_qstring.h"

namespace orunel::testing {
namespace {

TEST_F(PostEditorTest, TypedKeysGoThroughTheComposerOfTheModeWhileTheFaceIsTam) {
  struct Case {
    const char* mode;
    const char* keys;
    std::string expected;
  };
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

TEST_F(PostEditorTest, ScrollLockSwitchesBetweenTheTamilAndTheEnglishFace) {
  StoreMode("3");
  PostEditorWindow& editor = Shown();
  QTest::keyClicks(&Text1(editor), "hq");
  Click(Qt::Key_ScrollLock);
  EXPECT_EQ(Text1(editor).font().family(), "ARIAL");
  EXPECT_EQ(CharacterKey(editor, 0).font().family(), "ARIAL");
  EXPECT_EQ(CharacterKey(editor, 0).text(), "q");  // English captions
  QTest::keyClicks(&Text1(editor), "Hq,");
  EXPECT_EQ(editor.TamText(), tam({232, 163}) + "Hq,");
  EXPECT_EQ(editor.ScriptState(), 1);

  Click(Qt::Key_ScrollLock);
  EXPECT_EQ(Text1(editor).font().family(), "TAM-Vazhan");
  EXPECT_EQ(CharacterKey(editor, 0).text(), TamToQString(tam({221})));
  QTest::keyClicks(&Text1(editor), "h");
  EXPECT_EQ(editor.TamText(), tam({232, 163}) + "Hq," + tam({232}));
  EXPECT_EQ(editor.ScriptState(), 2);
}

TEST_F(PostEditorTest, AFontChosenThroughTheDialogDoesNotComeBackAfterTwoSwitches) {
  PostEditorWindow& editor = Shown();
  FontDialog::QueueAnswer(QFont("TAM-Other", 14));
  Trigger("Mnufonts");
  EXPECT_EQ(Text1(editor).font().family(), "TAM-Other");
  Click(Qt::Key_ScrollLock);
  Click(Qt::Key_ScrollLock);
  EXPECT_EQ(Text1(editor).font().family(), "TAM-Vazhan");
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

  QTest::keyPress(&Text1(editor), Qt::Key_Return);
  EXPECT_TRUE(panel.EnterShowsPressed());
  QTest::keyRelease(&Text1(editor), Qt::Key_Return);
  EXPECT_FALSE(panel.EnterShowsPressed());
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
  QTest::keyPress(&Text1(editor), Qt::Key_Shift);  // with Caps on, Shift shows lower case
  EXPECT_EQ(editor.Keyboard().KeyCodes()[0], 113);
  QTest::keyRelease(&Text1(editor), Qt::Key_Shift);
  Click(Qt::Key_CapsLock);
  EXPECT_FALSE(editor.Keyboard().CapsOn());
  EXPECT_EQ(editor.Keyboard().KeyCodes()[0], 113);
}

}  // namespace
}  // namespace orunel::testing
