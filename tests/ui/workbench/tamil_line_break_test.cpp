// Long Tamil text in a narrow Tamil box wraps only where the TAM text has a blank: no TAM byte (the
// ones Windows-1252 makes dashes, quotes or inverted marks included) is a place to break a word.
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "line_ends.h"
#include "tamil/tam_literal.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

std::string Tam(std::string_view unicode) {
  const auto tamText = UnicodeToTam(unicode);
  EXPECT_TRUE(tamText) << unicode;
  return tamText.value_or("");
}

// Real words, then every byte 128-255 in words of a few bytes each.
std::string LongTamilText() {
  std::string text;
  for (int i = 0; i < 12; ++i)
    text += Tam("அவன் விளையாடிக்கொண்டு இருக்கிறான். அவள் பாடுகிறாள். அவர்கள் படிக்கிறார்கள். ");
  for (int b = 128; b < 256; ++b) {
    text.push_back(static_cast<char>(b));
    text += b % 4 == 3 ? tam({32}) : tam({232});
  }
  return text;
}

class TamilLineBreakTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(RegisterTamFont(ProgramDir())); }
};

TEST_F(TamilLineBreakTest, NarrowTamilPaneBreaksOnlyAtBlanks) {
  const std::string text = LongTamilText();
  const int widest = WidestWord(text, TamFont(12.75));
  ASSERT_GT(widest, 0);
  for (int width : {widest + 20, widest * 3 / 2, widest * 3}) {
    SCOPED_TRACE("width " + std::to_string(width));
    RichTextBox pane;
    pane.setFont(TamFont(12.75));
    pane.SetTextKind(ByteTextKind::Tam);
    pane.resize(width + 40, 300);
    pane.SetRightMargin(width);
    pane.SetText(text);
    EXPECT_EQ(pane.Text(), text) << "the box keeps the bytes";
    QTextEdit& editor = *pane.Editor();
    editor.document()->documentLayout()->documentSize();  // lays the text out
    ASSERT_GT(WrappedLineCount(editor), 5) << "the text wraps";
    EXPECT_EQ(LinesEndingInsideAWord(editor), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace orunel::testing
