/*
 * Tests for Tamil line and text boxes, each driven by an input object that turns typed keys into
 * TAM bytes according to the session's keyboard mode and the box's dispatch (plain, by font, or by
 * script). SetUp gives the window a layout, Place adds boxes to it, and Show exposes the window
 * and focuses one box so that QTest events arrive as if typed. The tests cover composition across
 * keys, what ends a composition, boxes sharing one host state, F2 and F3 switching and saving the
 * mode, and the hint text.
 */
#include "ui/common/tamil_text_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/settings_store.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

// A window with Tamil boxes, shown so that key and mouse events reach them as typed.
class TamilFieldTest : public ::testing::Test {
 protected:
  // Builds a box with the fixture's session and the given dispatch, parented to window so the
  // window deletes it; SetUp must already have given window a layout, or addWidget has no layout
  // to go to.
  template <typename Field>
  Field* Place(TamilDispatch dispatch) {
    auto* field = new Field(session, dispatch, &window);
    window.layout()->addWidget(field);
    return field;
  }

  // Events are only delivered once the window is exposed. A failed wait returns from Show alone,
  // not from the test, and focus is set only after showing.
  void Show(QWidget* focus) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    focus->setFocus();
  }

  void SetUp() override { new QVBoxLayout(&window); }

  // Declared before window, so it is destroyed after window and the boxes window owns.
  KeyboardSession session;
  QWidget window;
};

TEST_F(TamilFieldTest, DictionaryFormBoxKeepsItsHostStateFromKeyToKey) {
  auto* box = Place<TamilLineEdit>(TamilDispatch::Plain);
  Show(box);

  session.SetKeyboardMode(kTypewriterMode);
  // In Typewriter mode two keys give one byte, so the box must hold state from the first key to
  // the second.
  QTest::keyClicks(box, "T&");
  EXPECT_EQ(box->TamText(), tam({254}));

  box->SetTamText("");
  session.SetKeyboardMode(kTamil99Mode);
  QTest::keyClicks(box, "zy");
  EXPECT_EQ(box->TamText(), tam({229, 247, 247}));
  // The caret ends at 7, after the three bytes of "zy" and the four added here.
  QTest::keyClicks(box, "hs hh");
  EXPECT_EQ(box->TamText(), tam({229, 247, 247, 65, 32, 130, 232}));
  EXPECT_EQ(box->cursorPosition(), 7);
}

TEST_F(TamilFieldTest, CaretMovesEndTheComposition) {
  auto* box = Place<TamilLineEdit>(TamilDispatch::Plain);
  Show(box);
  session.SetKeyboardMode(kTamil99Mode);

  QTest::keyClicks(box, "hk");
  // Moving the caret ends the pending composition, so the later "s" is typed on its own at the new
  // caret place.
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClicks(box, "s");
  EXPECT_EQ(box->TamText(), tam({232, 222, 241}));

  QTest::keyClicks(box, "h");
  // A click near the left edge puts the caret at 0 and, like the arrow key, ends the pending "h".
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
  EXPECT_EQ(box->cursorPosition(), 0);
  QTest::keyClicks(box, "s");
  EXPECT_EQ(box->TamText(), tam({222, 232, 222, 232, 241}));

  box->SetTamText("");
  QTest::keyClicks(box, "kh");
  // Backspace ends the composition too.
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "s");
  EXPECT_EQ(box->TamText(), tam({241, 222}));
}

TEST_F(TamilFieldTest, PlainDispatchLetsTheCharacterThroughInAnotherMode) {
  auto* box = Place<TamilLineEdit>(TamilDispatch::Plain);
  Show(box);
  // Mode 2 is neither Tamil99 nor Typewriter; with Plain dispatch the keys go in unchanged.
  session.SetKeyboardMode(2);
  QTest::keyClicks(box, "hs");
  EXPECT_EQ(box->text(), QStringLiteral("hs"));
}

TEST_F(TamilFieldTest, PostEditorBoxDispatchesByItsFont) {
  auto* box = Place<TamilTextEdit>(TamilDispatch::ByFont);
  Show(box);
  session.SetKeyboardMode(kTamil99Mode);

  QFont font = box->font();
  font.setFamily("Arial");
  box->setFont(font);
  // With a font other than the Tamil one the keys go in as English; both the lower-case family
  // name below and "TAM-Vazhan" in the next test switch to Tamil.
  QTest::keyClicks(box, "hs");
  EXPECT_EQ(box->TamText(), "hs");

  font.setFamily("tam-vazhan");
  box->setFont(font);
  QTest::keyClicks(box, "hs");
  EXPECT_EQ(box->TamText(), "hs" + tam({65}));

  session.SetKeyboardMode(2);  // a stored mode of neither layout: the key is dropped
  QTest::keyClicks(box, "h");
  EXPECT_EQ(box->TamText(), "hs" + tam({65}));
}

TEST_F(TamilFieldTest, EnglishTypedBetweenTamilKeysEndsTheComposition) {
  auto* box = Place<TamilTextEdit>(TamilDispatch::ByFont);
  Show(box);
  session.SetKeyboardMode(kTamil99Mode);
  QFont font = box->font();
  font.setFamily("TAM-Vazhan");
  box->setFont(font);
  QTest::keyClicks(box, "h");
  font.setFamily("Arial");
  // Typing English between two Tamil keys ends the composition, so "s" does not combine with "h".
  box->setFont(font);
  QTest::keyClicks(box, "x");
  font.setFamily("TAM-Vazhan");
  box->setFont(font);
  QTest::keyClicks(box, "s");
  EXPECT_EQ(box->TamText(), tam({232}) + "x" + tam({222}));
}

TEST_F(TamilFieldTest, MultiLineBoxBreaksLinesAndSequencesPassThroughItsBackspace) {
  auto* box = Place<TamilTextEdit>(TamilDispatch::Plain);
  Show(box);
  // Records every character the box's input handles, including ones the box sends itself.
  QSignalSpy characters(&box->Input(), &TamilInput::keyCharacter);
  session.SetKeyboardMode(kTamil99Mode);
  QTest::keyClicks(box, "h");
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClicks(box, "s");
  EXPECT_EQ(box->TamText(), tam({232}) + "\n" + tam({222}));

  session.SetKeyboardMode(kTypewriterMode);
  characters.clear();
  QTest::keyClicks(box, "fT&");
  EXPECT_EQ(box->TamText(), tam({232}) + "\n" + tam({222, 232, 254}));
  // Caret 5 counts one byte, the line break, and the three bytes on the second line.
  EXPECT_EQ(box->textCursor().position(), 5);
  // The synthetic Backspace went through the box's own key handling.
  ASSERT_EQ(characters.count(), 4);
  EXPECT_EQ(characters.at(2).at(0).toInt(), '&');
  // Three keys gave four characters: the fourth is the Backspace (8) the input sent through the
  // box.
  EXPECT_EQ(characters.at(3).at(0).toInt(), 8);
}

TEST_F(TamilFieldTest, OnScreenKeysTypeThroughTheSameDispatch) {
  auto* box = Place<TamilTextEdit>(TamilDispatch::Plain);
  Show(box);
  session.SetKeyboardMode(kTamil99Mode);
  // TypeCharacter takes the same path as a key press; 8 acts as Backspace and 9 inserts a tab.
  box->Input().TypeCharacter('k');
  box->Input().TypeCharacter('h');
  box->Input().TypeCharacter('s');
  EXPECT_EQ(box->TamText(), tam({241, 65}));
  box->Input().TypeCharacter(8);
  box->Input().TypeCharacter('s');
  EXPECT_EQ(box->TamText(), tam({241, 222}));
  box->Input().TypeCharacter('h');
  box->Input().TypeCharacter(9);
  box->Input().TypeCharacter('s');
  EXPECT_EQ(box->TamText(), tam({241, 222, 232}) + "\t" + tam({222}));
}

TEST_F(TamilFieldTest, FindDialogBoxesShareHostStateButNeverTouchEachOther) {
  auto* findBox = Place<TamilLineEdit>(TamilDispatch::ByScript);
  auto* replaceBox = Place<TamilLineEdit>(TamilDispatch::ByScript);
  // Both inputs now hold one host object, checked by address, yet each types only into its own
  // box.
  replaceBox->Input().ShareHostStateWith(findBox->Input());
  EXPECT_EQ(&replaceBox->Input().Host(), &findBox->Input().Host());
  TamilScript script = TamilScript::Tamil;
  // The chooser is asked per key, so changing script later switches both typing and font.
  findBox->Input().SetScriptChooser([&] { return script; });
  replaceBox->Input().SetScriptChooser([&] { return script; });
  Show(findBox);

  session.SetKeyboardMode(kTamil99Mode);
  QTest::keyClicks(findBox, "h");
  replaceBox->setFocus();
  QTest::keyClicks(replaceBox, "s");
  EXPECT_EQ(findBox->TamText(), tam({232}));
  EXPECT_EQ(replaceBox->TamText(), tam({222}));
  EXPECT_EQ(findBox->font().family(), QStringLiteral("TAM-Vazhan"));

  session.SetKeyboardMode(kTypewriterMode);
  // "T" and "&" typed in different boxes do not combine as they do in a single box.
  QTest::keyClicks(findBox, "T");
  QTest::keyClicks(replaceBox, "&");
  EXPECT_EQ(findBox->TamText(), tam({232, 195}));
  EXPECT_EQ(replaceBox->TamText(), tam({222, 251}));

  script = TamilScript::English;
  QTest::keyClicks(replaceBox, "ab");
  EXPECT_EQ(replaceBox->TamText(), tam({222, 251}) + "ab");
  EXPECT_EQ(replaceBox->font().family(), QStringLiteral("Arial"));
}

TEST_F(TamilFieldTest, FunctionKeysSwitchTheModeAndSaveIt) {
  auto* box = Place<TamilLineEdit>(TamilDispatch::Plain);
  MemorySettingsStore store;
  // Ties F2 and F3 to the session and saves the chosen mode under the "orunel" application in this
  // in-memory store.
  box->Input().EnableModeKeys(store, "orunel");
  QSignalSpy modes(&box->Input(), &TamilInput::keyboardModeChanged);
  Show(box);
  session.SetKeyboardMode(kTypewriterMode);

  QTest::keyClicks(box, "p");  // a Typewriter dead key, armed
  QTest::keyClick(box, Qt::Key_F2);
  EXPECT_EQ(session.OTMode, kTamil99Mode);
  EXPECT_EQ(session.Layouts.Loaded(), KeyboardLayoutKind::Tamil99);
  EXPECT_EQ(store.GetSetting("orunel", "Options", "User Option OTMode", ""), "3");
  QTest::keyClicks(box, "h");  // the switch ended the dead key
  EXPECT_EQ(box->TamText(), tam({232}));

  QTest::keyClick(box, Qt::Key_F3);
  EXPECT_EQ(session.OTMode, kTypewriterMode);
  EXPECT_EQ(store.GetSetting("orunel", "Options", "User Option OTMode", ""), "1");
  ASSERT_EQ(modes.count(), 2);
  // The signal carries the new mode: 3 for Tamil99, 1 for Typewriter, the same numbers that are
  // saved.
  EXPECT_EQ(modes.at(0).at(0).toInt(), 3);
  EXPECT_EQ(modes.at(1).at(0).toInt(), 1);
  EXPECT_EQ(box->TamText(), tam({232}));
}

TEST_F(TamilFieldTest, CharactersWithoutATamByteAndReadOnlyBoxesAreLeftAlone) {
  auto* box = Place<TamilLineEdit>(TamilDispatch::Plain);
  Show(box);
  session.SetKeyboardMode(kTamil99Mode);
  // A key carrying a Unicode Tamil letter has no TAM byte and is dropped, not inserted.
  QKeyEvent tamilLetter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0B95)));
  QApplication::sendEvent(box, &tamilLetter);
  EXPECT_EQ(box->text(), QString());

  box->setReadOnly(true);
  QTest::keyClicks(box, "hs");
  EXPECT_EQ(box->text(), QString());
}

// Modes 3 and 1 each name the other's key; any other mode, such as 2, gets the Typewriter text.
TEST(KeyboardModeHint, NamesTheModeAndTheKeyForTheOther) {
  EXPECT_EQ(
      KeyboardModeHint(3),
      QStringLiteral(
          "Current Mode: Tamil99 | Press 'F3' for Typewriter Mode\nEnter the Relavant Word in Tamil  "));
  EXPECT_EQ(
      KeyboardModeHint(1),
      QStringLiteral(
          "Current Mode: Typewriter | Press 'F2' for Tamil99 Mode\nEnter the Relavant Word in Tamil  "));
  EXPECT_EQ(KeyboardModeHint(2), KeyboardModeHint(1));
}

}  // namespace
}  // namespace orunel
