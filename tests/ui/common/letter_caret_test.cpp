// The caret of every Tamil box steps over whole Tamil letters: a prefix vowel sign is never parted
// from its consonant by a caret key, a click or a selection, so Copy takes whole letters.
#include "ui/common/letter_caret.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "support/tam_from_unicode.h"
#include "tamil/keyboard_session.h"
#include "tamil/tamil_text.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_letter_stops.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"

namespace orunel {
namespace {

using testing::Tam;

// வளையல் is வ, ைள (prefix sign first), ய, ல்; கொடு is ொ (e sign, க, aa sign), டு.
TEST(TamLetterStopsTest, StopsLieBetweenLettersOnly) {
  const std::string bangle = Tam("வளையல்");
  ASSERT_EQ(SplitTamilLetters(bangle).size(), 4u);
  const std::vector<bool> stops = TamLetterStops(bangle);
  size_t count = 0;
  for (bool stop : stops) count += stop ? 1 : 0;
  EXPECT_EQ(count, 5u) << "before each of the four letters and at the end";
  const std::string give = Tam("கொடு");
  const size_t insideO = 1;  // after the e sign of கொ
  EXPECT_EQ(TamLetterStop(give, insideO, true), 3u);
  EXPECT_EQ(TamLetterStop(give, insideO, false), 0u);
  const std::string two = Tam("வளை வளை");
  EXPECT_TRUE(TamLetterStops(two)[4]) << "the blank";
  EXPECT_FALSE(TamLetterStops(two)[6]) << "inside the second word's ைள";
}

class LetterCaretTest : public ::testing::Test {
 protected:
  void SetUp() override { new QVBoxLayout(&window); }
  void Show(QWidget* focus) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    focus->setFocus();
  }

  KeyboardSession session;
  QWidget window;
};

// The Tamil pane: the caret keys, Shift with them, and a click between a prefix sign and its consonant.
TEST_F(LetterCaretTest, TheTamilPaneCaretStepsOverWholeLetters) {
  auto* pane = new RichTextBox(&window);
  window.layout()->addWidget(pane);
  pane->SetTextKind(ByteTextKind::Tam);
  const std::string text = Tam("வளை");  // வ, then ை before ள
  ASSERT_EQ(text.size(), 3u);
  pane->SetText(text);
  Show(pane->Editor());
  QTextEdit* editor = pane->Editor();

  pane->SetSelStart(0);
  QTest::keyClick(editor, Qt::Key_Right);
  EXPECT_EQ(pane->SelStart(), 1);
  QTest::keyClick(editor, Qt::Key_Right);
  EXPECT_EQ(pane->SelStart(), 3) << "over ைள at once";
  QTest::keyClick(editor, Qt::Key_Left);
  EXPECT_EQ(pane->SelStart(), 1);
  QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(pane->SelText(), text.substr(1)) << "the selection takes ள with its ை";
  QTest::keyClick(editor, Qt::Key_End);
  QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(pane->SelText(), text.substr(1));

  // A click between ை and ள puts the caret before or after the letter, never inside it.
  QTextCursor between(editor->document());
  between.setPosition(2);
  QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, editor->cursorRect(between).center());
  EXPECT_NE(editor->textCursor().position(), 2);
  // A program's selection stays as it is set (Find, the composer).
  pane->SetSelStart(2);
  EXPECT_EQ(pane->SelStart(), 2);
}

TEST_F(LetterCaretTest, TamilBoxesStepOverWholeLetters) {
  auto* line = new TamilLineEdit(session, TamilDispatch::Plain, &window);
  auto* text = new TamilTextEdit(session, TamilDispatch::ByFont, &window);
  window.layout()->addWidget(line);
  window.layout()->addWidget(text);
  const std::string word = Tam("கொடு");  // ொ is three codes: e sign, க, aa sign
  line->SetTamText(word);
  text->SetTamText(word);
  Show(line);

  line->setCursorPosition(0);
  QTest::keyClick(line, Qt::Key_Right);
  EXPECT_EQ(line->cursorPosition(), 3);
  QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(line->cursorPosition(), 0);
  QTest::keyClick(line, Qt::Key_End);
  QTest::keyClick(line, Qt::Key_Left);
  QTest::keyClick(line, Qt::Key_Left);
  EXPECT_EQ(line->cursorPosition(), 0);

  text->setFocus();
  text->moveCursor(QTextCursor::Start);
  QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(QStringToTam(text->textCursor().selectedText()), word.substr(0, 3));
}

}  // namespace
}  // namespace orunel
