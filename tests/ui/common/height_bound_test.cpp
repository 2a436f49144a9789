// A font too large for a long text is refused from the lines the box has laid out already, without
// reading the whole text again; the judgement never refuses what the measured estimate accepts.
#include "ui/common/height_bound.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <optional>

#include "ui/common/rich_text_box.h"

namespace orunel {
namespace {

// Paragraphs of everyday words of several lengths.
QString Paragraphs(int count) {
  static const char* const kWords[] = {"the",   "quick", "brown",  "fox",    "jumps", "over",
                                       "lazy",  "dogs",  "and",    "runs",   "away",  "into",
                                       "woods", "where", "nobody", "follows"};
  QString text;
  for (int paragraph = 0; paragraph < count; ++paragraph) {
    for (int word = 0; word < 4 + paragraph % 23; ++word) {
      text += QString::fromLatin1(kWords[(paragraph * 7 + word) % 16]);
      text += QChar(' ');
    }
    text += QChar('\n');
  }
  return text;
}

QFont InPoints(const QFont& font, int points) {
  QFont sized = font;
  sized.setPointSize(points);
  return sized;
}

double Measured(const QTextEdit& editor, const QFont& font, int wrap) {
  LaidOutHeight height(editor, font, wrap);
  height.AddDocument(*editor.document());
  return height.Pixels();
}

TEST(LeastHeightFromLines, StaysBelowTheMeasuredHeightAndRefusesAPlainlyTooLargeFont) {
  QTextEdit editor;
  editor.setFont(InPoints(editor.font(), 30));
  editor.setLineWrapMode(QTextEdit::FixedPixelWidth);
  editor.setLineWrapColumnOrWidth(400);
  editor.resize(500, 300);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  editor.setPlainText(Paragraphs(3000));
  editor.document()->documentLayout()->documentSize();  // the box lays the text out whole

  for (const int points : {8, 12, 20, 30, 45, 72, 144})
    for (const int wrap : {150, 400, 900}) {
      const QFont font = InPoints(editor.font(), points);
      const std::optional<double> least = LeastHeightFromLines(editor, font, wrap);
      ASSERT_TRUE(least) << points;
      const double measured = Measured(editor, font, wrap);
      EXPECT_LE(*least, measured) << points << " points at " << wrap;
      EXPECT_GE(*least, 0.4 * measured) << points << " points at " << wrap;
    }

  // Short of the bound now; at five times the size far past it, which the lines alone tell.
  ASSERT_LT(Measured(editor, editor.font(), 400), 0.5 * kTallestLaidOutPixels);
  const QFont huge = InPoints(editor.font(), 144);
  ASSERT_GT(*LeastHeightFromLines(editor, huge, 400), 1.25 * kTallestLaidOutPixels);
  EXPECT_FALSE(TextFitsLaidOut(editor, huge, 400));
  EXPECT_TRUE(TextFitsLaidOut(editor, InPoints(editor.font(), 20), 400));

  // Letters with sizes of their own do not follow the box's font: only measuring tells.
  QTextCursor cursor(editor.document());
  QTextCharFormat sized;
  sized.setFontPointSize(9);
  cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
  cursor.mergeCharFormat(sized);
  EXPECT_FALSE(LeastHeightFromLines(editor, huge, 400));
}

}  // namespace
}  // namespace orunel
