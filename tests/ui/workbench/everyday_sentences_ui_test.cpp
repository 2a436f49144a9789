// Everyday sentences translated in the main window: typed into the English pane, Ctrl+T, and the
// Tamil pane holds their golden Tamil.
#include <QTest>
#include <QTextEdit>

#include "engine/sentence/everyday_sentences.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/rich_text_box.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

using EverydaySentencesUiTest = WorkbenchTest;

// Types every twentieth golden sentence into the English pane by keystrokes and presses Ctrl+T.
// The Tamil pane must hold that sentence's golden Tamil plus one trailing space. At least 60
// sentences means at least the ones at 0, 20 and 40 are tried.
TEST_F(EverydaySentencesUiTest, TypedSentencesTranslateWithCtrlT) {
  FrmtransPre& main = TranslatingMainWindow();
  const std::vector<GoldenSentence> golden = ReadGoldenSentences();
  ASSERT_GE(golden.size(), 60u);
  for (size_t k = 0; k < golden.size(); k += 20) {
    // Cleared before each sentence so that only the newly typed text is translated.
    EnglishPane(main).SetText("");
    EnglishPane(main).Editor()->setFocus();
    QTest::keyClicks(EnglishPane(main).Editor(), QString::fromStdString(AsTextSentence(golden[k])));
    QTest::keyClick(EnglishPane(main).Editor(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(TamToUnicode(TamilPane(main).Text()), golden[k].tamil + " ") << golden[k].english;
  }
}

// The whole list is joined with single spaces and translated in one Ctrl+T. The expected Tamil is
// each golden sentence followed by one space, and the status line reads only "Translation
// completed".
TEST_F(EverydaySentencesUiTest, TheWholeListTranslatesSentenceBySentence) {
  FrmtransPre& main = TranslatingMainWindow();
  std::string english;
  std::string tamil;
  for (const GoldenSentence& s : ReadGoldenSentences()) {
    english += AsTextSentence(s) + " ";
    tamil += s.tamil + " ";
  }
  EnglishPane(main).SetText(english);
  EnglishPane(main).Editor()->setFocus();
  QTest::keyClick(EnglishPane(main).Editor(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(TamToUnicode(TamilPane(main).Text()), tamil);
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed");
}

}  // namespace
}  // namespace orunel::testing
