// Tamil on the clipboard: Copy and Cut give other programs Unicode Tamil and the program itself the
// exact TAM bytes; Paste takes the program's own form first, else converts Unicode Tamil and counts
// what it leaves out; an English box pastes plain text.
#include "ui/common/tam_clipboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tamil_text_field.h"

namespace orunel {
namespace {

// Every letter class: vowels and aytham, each consonant (grantha and ksha too) dead and with every
// vowel (the prefix signs of e, ee, ai, o, oo, au included), and shri; letters apart by blanks.
struct LetterText {
  std::string tamText;
  std::string unicode;
};

LetterText EveryLetterClass() {
  LetterText text;
  for (int cons = 0; cons <= 23; ++cons) {
    for (int vowel = 0; vowel <= 12; ++vowel) {
      const std::string code = MakeLetterCode(cons, vowel);
      const std::string letter = CodeToLetter(code);
      if (letter == kInvalidLetterCode) continue;
      text.tamText += letter + " ";
      text.unicode += LetterCodeToUnicode(code) + " ";
    }
  }
  text.tamText += tam({255});
  text.unicode += "\u0BB8\u0BCD\u0BB0\u0BC0";
  return text;
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

void SetClipboardText(const QString& text) {
  auto* data = new QMimeData;  // the clipboard owns it
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data);
}

class TamClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    new QVBoxLayout(&window);
    tamilPane = new RichTextBox(&window);
    tamilPane->SetTextKind(ByteTextKind::Tam);
    englishPane = new RichTextBox(&window);
    line = new TamilLineEdit(keyboard, TamilDispatch::Plain, &window);
    multi = new TamilTextEdit(keyboard, TamilDispatch::Plain, &window);
    for (QWidget* box : std::vector<QWidget*>{tamilPane, englishPane, line, multi})
      window.layout()->addWidget(box);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QGuiApplication::clipboard()->clear();
  }

  void CopyAllFromTamilPane() {
    tamilPane->SetSelStart(0);
    tamilPane->SetSelLength(static_cast<int>(tamilPane->Text().size()));
    tamilPane->Editor()->copy();
  }

  KeyboardSession keyboard;
  QWidget window;
  RichTextBox* tamilPane;
  RichTextBox* englishPane;
  TamilLineEdit* line;
  TamilTextEdit* multi;
};

TEST_F(TamClipboardTest, CopyGivesUnicodeTamilAndTheExactBytes) {
  const LetterText letters = EveryLetterClass();
  tamilPane->SetText(letters.tamText);
  CopyAllFromTamilPane();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Utf8(data->text()), letters.unicode);
  const QByteArray own = data->data(kTamMimeType);
  EXPECT_EQ(std::string(own.constData(), static_cast<size_t>(own.size())), letters.tamText);
}

TEST_F(TamClipboardTest, CutFromATamilBoxTakesTheTextAway) {
  const std::string text = tam({239, 163, 161, 32, 229, 188});  // naan oru
  multi->SetTamText(text);
  multi->selectAll();
  multi->cut();
  EXPECT_EQ(multi->TamText(), "");
  EXPECT_EQ(Utf8(QGuiApplication::clipboard()->text()), "\u0BA8\u0BBE\u0BA9\u0BCD \u0B92\u0BB0\u0BC1");

  line->SetTamText(text);
  line->setFocus();
  line->selectAll();
  QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(line->TamText(), "");
  EXPECT_EQ(Utf8(QGuiApplication::clipboard()->text()), "\u0BA8\u0BBE\u0BA9\u0BCD \u0B92\u0BB0\u0BC1");
}

// Bytes that form no letter, a brace and the no-break-space code: the own form brings them back
// unchanged where the plain text could not.
TEST_F(TamClipboardTest, PasteInsideTheProgramIsByteExact) {
  const std::string odd =
      tam({232, 32, 123, 50, 125, 32, 160, 150, 163, 129, 13, 10, 241}) + EveryLetterClass().tamText;
  tamilPane->SetText(odd);
  CopyAllFromTamilPane();

  RichTextBox other;
  other.SetTextKind(ByteTextKind::Tam);
  other.Editor()->paste();
  EXPECT_EQ(other.Text(), odd);

  multi->setFocus();
  QTest::keyClick(multi, Qt::Key_V, Qt::ControlModifier);
  std::string expected = odd;
  expected.erase(expected.find("\r\n"), 1);  // a Tamil text box separates lines by "\n"
  EXPECT_EQ(multi->TamText(), expected);

  line->setFocus();
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  std::string oneLine = expected;
  oneLine[oneLine.find('\n')] = ' ';
  EXPECT_EQ(line->TamText(), oneLine) << "a single-line box takes a line break as a blank";
}

TEST_F(TamClipboardTest, PasteFromAnotherProgramConvertsUnicodeTamil) {
  const LetterText letters = EveryLetterClass();
  const QString unicode = QString::fromStdString(letters.unicode);
  SetClipboardText(unicode);
  QSignalSpy paneLeftOut(tamilPane, &RichTextBox::pasteLeftOut);
  tamilPane->Editor()->paste();
  EXPECT_EQ(tamilPane->Text(), letters.tamText);
  EXPECT_EQ(paneLeftOut.count(), 0) << "nothing was left out";

  SetClipboardText(unicode);
  multi->setFocus();
  QTest::keyClick(multi, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(multi->TamText(), letters.tamText);
  line->setFocus();
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(line->TamText(), letters.tamText);
}

TEST_F(TamClipboardTest, CharactersWithoutATamilFormAreLeftOutAndCounted) {
  // ka, e-acute, maa, Devanagari ka, a lone aa sign, a Chinese character
  SetClipboardText(QString::fromUtf8("\u0B95\u00E9\u0BAE\u0BBE\u0915 \u0BBE\u4E2D"));
  QSignalSpy paneLeftOut(tamilPane, &RichTextBox::pasteLeftOut);
  tamilPane->Editor()->paste();
  EXPECT_EQ(tamilPane->Text(), tam({232, 241, 163, 32, 163}));
  ASSERT_EQ(paneLeftOut.count(), 1);
  EXPECT_EQ(paneLeftOut.front().front().toInt(), 3);

  QSignalSpy lineLeftOut(&line->Input(), &TamilInput::pasteLeftOut);
  line->setFocus();
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(line->TamText(), tam({232, 241, 163, 32, 163}));
  ASSERT_EQ(lineLeftOut.count(), 1);
  EXPECT_EQ(lineLeftOut.front().front().toInt(), 3);
  EXPECT_EQ(LeftOutStatusText(3), "3 pasted characters have no Tamil form and were left out");
  EXPECT_EQ(LeftOutStatusText(1), "1 pasted character has no Tamil form and was left out");
}

TEST_F(TamClipboardTest, EnglishPanePastesPlainText) {
  SetClipboardText(QStringLiteral("The boy is reading a book.\nCaf\u00E9"));
  englishPane->Editor()->paste();
  EXPECT_EQ(englishPane->Text(), "The boy is reading a book.\r\nCaf\xE9");

  // Tamil copied in the program reaches an English box as its plain text, never as TAM bytes.
  tamilPane->SetText(tam({232}));
  CopyAllFromTamilPane();
  englishPane->SetText("");
  englishPane->Editor()->paste();
  EXPECT_EQ(englishPane->Text(), "?");
}

TEST_F(TamClipboardTest, ContextMenuCopyOfALineBoxGivesUnicodeTamil) {
  line->setFocus();
  line->SetTamText(tam({232, 163}));
  line->selectAll();
  QTimer::singleShot(0, [&] {
    QMenu* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    for (QAction* action : shown->actions())
      if (action->objectName() == QLatin1String("edit-copy")) action->trigger();
    shown->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), line->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(line, &event);
  EXPECT_EQ(Utf8(QGuiApplication::clipboard()->text()), "\u0B95\u0BBE");
}

}  // namespace
}  // namespace orunel
