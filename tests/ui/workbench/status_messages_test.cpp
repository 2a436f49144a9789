// A status message belongs to the action that said it: what Open or a paste said of the text ("5
// characters of the file have no form here") goes with the next command or change of the text.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "ui/common/file_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

using StatusMessagesTest = WorkbenchTest;

constexpr const char* kOpenSaid = "5 characters of the file have no form here and are shown as ?";

TEST_F(StatusMessagesTest, WhatWasSaidOfTheTextGoesWithTheNextCommandOrChange) {
  FrmtransPre& main = ShownMainWindow();
  const auto closeTheDialog = [](QDialog& dialog) { dialog.reject(); };
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"New", [&] { FindCommand(main, "MnuNew")->trigger(); }},
      {"paste",
       [&] {
         QApplication::clipboard()->setText("pasted");
         FindCommand(main, "mnueditpaste")->trigger();
       }},
      {"typing", [&] { QTest::keyClicks(EnglishPane(main).Editor(), "x"); }},
      {"Find",
       [&] {
         ModalScript::Queue(closeTheDialog);
         FindCommand(main, "mnuFind")->trigger();
       }},
      {"Find & Replace",
       [&] {
         ModalScript::Queue(closeTheDialog);
         FindCommand(main, "MnuFR")->trigger();
       }},
      {"spell check", [&] { FindCommand(main, "MnuSpellChk")->trigger(); }},
  };
  for (const auto& [name, act] : actions) {
    EnglishPane(main).SetText("the tree");
    main.SetTextStatus(kOpenSaid);
    ASSERT_EQ(main.StatusPanelText(1), kOpenSaid);
    act();
    EXPECT_EQ(main.StatusPanelText(1).find("no form"), std::string::npos) << name;
    EXPECT_EQ(ModalScript::Pending(), 0) << name;
  }
  EXPECT_TRUE(MessageBox::TakeAsked().empty());

  // Another action's message stays until its own next one.
  main.SetStatusPanelText(1, "Translation completed");
  QTest::keyClicks(EnglishPane(main).Editor(), "x");
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed");
}

// "Translation completed" belongs to the run that ended: the next command or change of the text ends
// it, as it ends what Open said (it stood through New, Open, Save, typing and a whole spell check).
TEST_F(StatusMessagesTest, WhatARunSaidGoesWithTheNextCommandOrChange) {
  FrmtransPre& main = TranslatingMainWindow();
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"New", [&] { FindCommand(main, "MnuNew")->trigger(); }},
      {"Open, cancelled",
       [&] {
         FileDialog::QueueAnswer({std::nullopt, 1});
         FindCommand(main, "MnuOpen")->trigger();
       }},
      {"Save, cancelled",
       [&] {
         FileDialog::QueueAnswer({std::nullopt, 1});
         FindCommand(main, "MnuSave")->trigger();
       }},
      {"typing", [&] { QTest::keyClicks(EnglishPane(main).Editor(), "x"); }},
      {"spell check", [&] { FindCommand(main, "MnuSpellChk")->trigger(); }},
  };
  for (const auto& [name, act] : actions) {
    EnglishPane(main).SetText("the tree");
    FindCommand(main, "Trans")->trigger();
    ASSERT_EQ(main.StatusPanelText(1), "Translation completed") << name;
    act();
    EXPECT_EQ(main.StatusPanelText(1), "") << name;
  }
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
}

}  // namespace
}  // namespace orunel::testing
