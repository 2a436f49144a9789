// Translate without a dictionary says so once instead of reporting every word missing.
#include <QAction>

#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

class TranslateWithoutDictionaryTest : public WorkbenchTest {};

TEST_F(TranslateWithoutDictionaryTest, SaysOnceThatNoDictionaryIsOpen) {
  MakeWorkbench(TestTmpDir("no-dictionary"));
  FrmtransPre& main = TranslatingMainWindow();
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);  // once for the whole run
  EnglishPane(main).SetText("i go. you go. he goes.");
  FindCommand(main, "Trans")->trigger();

  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text.rfind("No dictionary is open", 0), 0u) << asked[0].text;
  EXPECT_NE(asked[0].text.find("dict.dat"), std::string::npos) << asked[0].text;
  EXPECT_EQ(main.StatusPanelText(1), asked[0].text);
  EXPECT_EQ(TamilPane(main).Text(), "");
}

}  // namespace
}  // namespace orunel::testing
