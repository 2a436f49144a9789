// The panes' rich text box: bytes in and out, positions with "\r\n" line breaks, Find, Span, formats.
#include "ui/common/rich_text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>

#include "tamil/tam_literal.h"
#include "ui/common/tam_font.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// Every byte from 32 to 255 except 127 comes back unchanged; the line-break check then shows that
// bare "\n" and bare "\r" are both written back as "\r\n".
TEST(RichTextBoxTest, TextKeepsEveryPrintableByteAndWritesLineBreaksAsCrLf) {
  RichTextBox box;
  std::string bytes;
  for (int code = 32; code < 256; ++code)
    if (code != 127) bytes.push_back(static_cast<char>(code));
  box.SetText(bytes);
  EXPECT_EQ(box.Text(), bytes);

  box.SetText("one\r\ntwo\nthree\rfour");
  EXPECT_EQ(box.Text(), "one\r\ntwo\r\nthree\r\nfour");
}

TEST(RichTextBoxTest, SelectionCountsALineBreakAsTwoCharacters) {
  RichTextBox box;
  // Positions count each "\r\n" as two characters, so this text has positions 0 to 10: "cd" starts
  // at 4, and the break between "ab" and "cd" sits at 2 and 3.
  box.SetText("ab\r\ncd\r\nef");
  box.SetSelStart(4);
  box.SetSelLength(2);
  EXPECT_EQ(box.SelText(), "cd");
  box.SetSelStart(2);
  box.SetSelLength(2);
  EXPECT_EQ(box.SelText(), "\r\n");
  EXPECT_EQ(box.SelStart(), 2);
  EXPECT_EQ(box.SelLength(), 2);

  // A start past the end clamps to 10, the end. A length asked for from there leaves 0, as nothing
  // follows. A negative start clamps to 0.
  box.SetSelStart(99);
  EXPECT_EQ(box.SelStart(), 10) << "clamped to the end";
  box.SetSelLength(5);
  EXPECT_EQ(box.SelLength(), 0);
  box.SetSelStart(-3);
  EXPECT_EQ(box.SelStart(), 0);
}

TEST(RichTextBoxTest, SelTextReplacesTheSelectionAndLeavesTheCaretAfterIt) {
  RichTextBox box;
  box.SetText("the cat sat");
  box.SetSelStart(4);
  box.SetSelLength(3);
  box.SetSelText("dog\r\nand");
  EXPECT_EQ(box.Text(), "the dog\r\nand sat");
  // The caret ends after the inserted text: "the " is 4, then "dog" 3, "\r\n" 2 and "and" 3, which
  // gives 12.
  EXPECT_EQ(box.SelStart(), 12);
  EXPECT_EQ(box.SelLength(), 0);
}

TEST(RichTextBoxTest, FindHonoursCaseWholeWordAndRange) {
  RichTextBox box;
  box.SetText("Cat catalog\r\nthe cat");
  struct Case {
    const char* what;
    int start;
    int end;
    int options;
    int found;
  };
  // The text is C0 a1 t2, then "catalog" from 4, "\r\n" at 11 and 12, "the" at 13 and " cat" from
  // 16. Without options the first "Cat" matches at 0. With kMatchCase the first match is "catalog"
  // at 4. With kWholeWord from 1, "catalog" is skipped, leaving 17. An end of 16 admits "the" at
  // 13 to 16, but an end of 15 cuts it off.
  const Case cases[] = {
      {"cat", 0, -1, 0, 0},
      {"cat", 0, -1, RichTextBox::kMatchCase, 4},
      {"cat", 1, -1, RichTextBox::kWholeWord, 17},
      {"cat", 0, -1, RichTextBox::kWholeWord | RichTextBox::kMatchCase, 17},
      {"the", 0, 16, 0, 13},  // the match has to end by the end of the range
      {"the", 0, 15, 0, -1},
      {"dog", 0, -1, 0, -1},
      {"", 0, -1, 0, -1},
      {"cat", 30, -1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " from " + std::to_string(c.start));
    // The caret is put back at 1 before each case, so a failed search can be shown to leave it
    // there.
    box.SetSelStart(1);
    EXPECT_EQ(box.Find(c.what, c.start, c.end, c.options), c.found);
    if (c.found >= 0) {
      EXPECT_EQ(box.SelStart(), c.found);
      EXPECT_EQ(box.SelLength(), static_cast<int>(std::string(c.what).size()));
    } else {
      EXPECT_EQ(box.SelStart(), 1) << "a search that fails leaves the selection";
      EXPECT_EQ(box.SelLength(), 0);
    }
  }
}

TEST(RichTextBoxTest, SpanSelectsOverOrUpToASetOfCharacters) {
  RichTextBox box;
  box.SetText("word, next. end");
  box.SetSelStart(0);
  // The second argument picks forward (true) or backward (false). The third, true, spans up to the
  // next character of the set instead of over the characters of the set. From 4, the comma and the
  // space are spanned and the span stops at 'n' at 6. Going backward from 10, 't' to 'n' is taken,
  // back to the space at 5.
  box.Span(" ,.", true, true);
  EXPECT_EQ(box.SelText(), "word") << "negated: up to the next character of the set";
  box.SetSelStart(4);
  box.Span(" ,.", true, false);
  EXPECT_EQ(box.SelText(), ", ") << "over the characters of the set";
  box.SetSelStart(10);
  box.Span(" ,.", false, true);
  EXPECT_EQ(box.SelText(), "next") << "backward from the caret";
  box.SetSelStart(15);
  box.Span("x", true, true);
  EXPECT_EQ(box.SelLength(), 0) << "nothing left to span at the end";
}

TEST(RichTextBoxTest, FontNameAndColourApplyToTheSelectionAndToTextInsertedThere) {
  ASSERT_TRUE(RegisterTamFont(ProgramDir()));
  RichTextBox box;
  box.SetText("hello ");
  box.SetSelStart(6);
  // Face and colour set at a bare caret apply to the text inserted there. The caret at 7 then
  // reads the format of the inserted character just before it.
  box.SetSelFontName("tam-vazhan");
  box.SetSelColor(Qt::red);
  box.SetSelText(tam({232, 163}));
  box.SetSelStart(7);
  EXPECT_EQ(box.SelFontName(), "tam-vazhan");
  EXPECT_EQ(box.SelColor(), QColor(Qt::red));
  box.SetSelStart(2);
  EXPECT_NE(box.SelFontName(), "tam-vazhan") << "the text before keeps its face";

  // Applied to a selection, here the first five characters, the colour reads back anywhere inside
  // it, as the caret at 3 shows.
  box.SetSelStart(0);
  box.SetSelLength(5);
  box.SetSelColor(Qt::blue);
  box.SetSelStart(3);
  EXPECT_EQ(box.SelColor(), QColor(Qt::blue));
}

TEST(RichTextBoxTest, RightMarginSetsTheWrapWidthAndEnabledTheInput) {
  RichTextBox box;
  box.SetRightMargin(300);
  EXPECT_EQ(box.RightMargin(), 300);
  EXPECT_EQ(box.Editor()->lineWrapMode(), QTextEdit::FixedPixelWidth);
  EXPECT_EQ(box.Editor()->lineWrapColumnOrWidth(), 300);
  // A negative margin returns the editor to wrapping at the widget's width. A disabled box still
  // takes text the program writes into it.
  box.SetRightMargin(-5);
  EXPECT_EQ(box.Editor()->lineWrapMode(), QTextEdit::WidgetWidth);
  box.SetEnabled(false);
  EXPECT_FALSE(box.Enabled());
  box.SetSelText("still written by the program");
  EXPECT_EQ(box.Text(), "still written by the program");
  box.Refresh();
}

// The estimate made before a text is shown stays close above what the box lays out (small texts,
// which lay out at once): lines of one letter, wrapped paragraphs, a word longer than a line, and
// a larger font.
TEST(RichTextBoxTest, TheHeightEstimateIsCloseToTheLaidOutHeight) {
  struct Case {
    const char* name;
    QString text;
    double points;
  };
  QString letters;
  for (int k = 0; k < 200; ++k) letters += QStringLiteral("a\n");
  QString paragraphs;
  for (int k = 0; k < 40; ++k) paragraphs += QStringLiteral("The quick brown fox jumps over the lazy dog. ");
  paragraphs += "\n" + paragraphs;
  // Fields between tabs: each tab reaches the next stop of 80 pixels, far wider than its letter.
  QString fields;
  for (int k = 0; k < 100; ++k) fields += QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\n");
  const Case cases[] = {
      {"tabs", fields, 0},
      {"letters", letters, 0},
      {"paragraphs", paragraphs, 0},
      {"long word", QString(3000, QChar('w')), 0},
      {"large font", paragraphs, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichTextBox box;
    // The wrap width is fixed at 300 pixels, so the estimate and the real layout wrap at the same
    // width.
    box.resize(400, 300);
    box.SetRightMargin(300);
    if (c.points > 0) {
      QFont font = box.Editor()->font();
      font.setPointSizeF(c.points);
      box.Editor()->setFont(font);
    }
    box.Editor()->setPlainText(c.text);
    // The document layout's own height is the measure the estimate is held to. These texts are
    // small enough to lay out at once.
    const double laidOut = box.Editor()->document()->documentLayout()->documentSize().height();
    LaidOutHeight estimate(box);
    estimate.Add(c.text);
    // The estimate may fall at most 10% under the laid-out height and may not pass 1.5 times it.
    EXPECT_GE(estimate.Pixels(), 0.9 * laidOut);
    EXPECT_LE(estimate.Pixels(), 1.5 * laidOut);
    // Measuring the finished document must agree, within a pixel, with measuring the plain text it
    // holds.
    LaidOutHeight ofDocument(box);
    ofDocument.AddDocument(*box.Editor()->document());
    EXPECT_NEAR(ofDocument.Pixels(), estimate.Pixels(), 1);
  }
}

// Text handed to the box whole (the post editor's hand-back) that is too tall to lay out is refused,
// leaving the box as it was.
TEST(RichTextBoxTest, ScriptRunsTooTallToLayOutAreRefused) {
  RichTextBox box;
  box.resize(400, 300);
  box.SetTextKind(ByteTextKind::Tam);
  box.SetText("kept");
  std::string lines;
  // Four hundred thousand one-letter lines are far past the height the box can lay out. The
  // English run appended after them makes the text mixed script.
  for (int k = 0; k < 400'000; ++k) lines += "a\r\n";
  ScriptText tall = ScriptText::Tamil(lines);
  tall.Append("English", Script::English);
  // SetScriptRuns reports the refusal by returning false and leaves "kept" in place. A short run
  // is then accepted and replaces it.
  EXPECT_FALSE(box.SetScriptRuns(tall));
  EXPECT_EQ(box.Text(), "kept");
  EXPECT_TRUE(box.SetScriptRuns(ScriptText::Tamil("short")));
  EXPECT_EQ(box.Text(), "short");
}

}  // namespace
}  // namespace orunel::testing
