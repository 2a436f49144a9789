// A Tamil file opened in the English pane (Tamil saved as RTF by the Tamil pane): its Tamil reads
// back as the bytes it was, copies to other programs as Unicode Tamil, wraps only between words, and
// is left out of a translation, which says so once in the status line.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTextEdit>

#include "line_ends.h"
#include "platform/rtf_document.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/message_box.h"
#include "ui/common/pane_rtf.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

std::string Tam(std::string_view unicode) {
  return UnicodeToTam(unicode).value_or("");
}

// Real words, then every byte 128-255 in words of a few bytes each (Windows-1252 makes some of them
// dashes and quotes, places to break a line).
std::string TamilText() {
  std::string text;
  for (int i = 0; i < 4; ++i) text += Tam("அவன் விளையாடிக்கொண்டு இருக்கிறான். அவள் பாடுகிறாள். ");
  for (int b = 128; b < 256; ++b) {
    text.push_back(static_cast<char>(b));
    text += b % 4 == 3 ? " " : "\xE8";
  }
  return text;
}

class EnglishPaneTamilTest : public WorkbenchTest {
 protected:
  // Opens the Tamil pane's text, saved as RTF, into the English pane, as File > Open does.
  void OpenTamilIntoEnglishPane(FrmtransPre& main, const std::string& tamil) {
    TamilPane(main).SetText(tamil);
    ASSERT_TRUE(LoadPaneDocument(EnglishPane(main), PaneDocument(TamilPane(main))));
    TamilPane(main).SetText("");
  }
};

TEST_F(EnglishPaneTamilTest, TamilCopiesAsUnicodeAndWrapsBetweenWords) {
  FrmtransPre& main = ShownMainWindow();
  const std::string tamil = TamilText();
  OpenTamilIntoEnglishPane(main, tamil);
  EXPECT_EQ(EnglishPane(main).Text(), tamil) << "the pane keeps the bytes";

  QTextEdit& editor = *EnglishPane(main).Editor();
  editor.selectAll();
  editor.copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), TamToPlainUnicode(tamil));

  const int widest = WidestWord(tamil, TamFont(FrmtransPre::kTamilPointSize));
  ASSERT_GT(widest, 0);
  for (int width : {widest + 20, widest * 3 / 2, widest * 3}) {
    SCOPED_TRACE("width " + std::to_string(width));
    EnglishPane(main).SetRightMargin(width);
    editor.document()->documentLayout()->documentSize();
    ASSERT_GT(WrappedLineCount(editor), 5) << "the text wraps";
    EXPECT_EQ(LinesEndingInsideAWord(editor), std::vector<std::string>{});
  }
}

TEST_F(EnglishPaneTamilTest, TranslateLeavesTheTamilOutAndSaysSoOnce) {
  FrmtransPre& main = TranslatingMainWindow();
  OpenTamilIntoEnglishPane(main, Tam("அவன் வந்தான்.") + "\r\n" + Tam("அவள் பாடுகிறாள்."));
  const std::string handedOver = main.Translation->EnglishPaneText();
  ASSERT_EQ(handedOver.find_first_not_of(" \r\n"), std::string::npos)
      << "no glyph byte reaches the translator as a word: " << handedOver;
  EXPECT_NE(handedOver.find("\r\n"), std::string::npos) << "the line break stays";

  FindCommand(main, "Trans")->trigger();
  EXPECT_EQ(MessageBox::TakeAsked().size(), 0u);
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed | Tamil text in the English pane was left out");
  FindCommand(main, "Trans")->trigger();
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed | Tamil text in the English pane was left out")
      << "said once per run";

  // A pane without Tamil adds nothing to the status line.
  EnglishPane(main).SetText("tree");
  FindCommand(main, "Trans")->trigger();
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed");
}

// Tamil pasted into the English pane is left out of a translation as an opened file's Tamil is, and
// said so (it reached the translator as "?" and nothing was said); the pane keeps it as pasted.
TEST_F(EnglishPaneTamilTest, PastedTamilIsLeftOutOfATranslationWithTheSameNote) {
  FrmtransPre& main = TranslatingMainWindow();
  QGuiApplication::clipboard()->setText(QString::fromUtf8("அவன் வந்தான்\nThe tree is tall."));
  FindCommand(main, "mnueditpaste")->trigger();
  const std::string handedOver = main.Translation->EnglishPaneText();
  EXPECT_EQ(handedOver.find('?'), std::string::npos) << handedOver;
  EXPECT_NE(handedOver.find("The tree is tall."), std::string::npos) << handedOver;
  FindCommand(main, "Trans")->trigger();
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed | Tamil text in the English pane was left out");
  EXPECT_EQ(MessageBox::TakeAsked().size(), 0u);
}

}  // namespace
}  // namespace orunel::testing
