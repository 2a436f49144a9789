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

TEST_F(EverydaySentencesUiTest, TypedSentencesTranslateWithCtrlT) {
  FrmtransPre& main = TranslatingMainWindow();
  const std::vector<GoldenSentence> golden = ReadGoldenSentences();
  ASSERT_GE(golden.size(), 60u);
  for (size_t k = 0; k < golden.size(); k += 20) {
    main.rtf->SetText("");
    main.rtf->Editor()->setFocus();
    QTest::keyClicks(main.rtf->Editor(), QString::fromStdString(AsTextSentence(golden[k])));
    QTest::keyClick(main.rtf->Editor(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(TamToUnicode(main.Text1->Text()), golden[k].tamil + " ") << golden[k].english;
  }
}

TEST_F(EverydaySentencesUiTest, TheWholeListTranslatesSentenceBySentence) {
  FrmtransPre& main = TranslatingMainWindow();
  std::string english;
  std::string tamil;
  for (const GoldenSentence& s : ReadGoldenSentences()) {
    english += AsTextSentence(s) + " ";
    tamil += s.tamil + " ";
  }
  main.rtf->SetText(english);
  main.rtf->Editor()->setFocus();
  QTest::keyClick(main.rtf->Editor(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(TamToUnicode(main.Text1->Text()), tamil);
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed");
}

}  // namespace
}  // namespace orunel::testing
