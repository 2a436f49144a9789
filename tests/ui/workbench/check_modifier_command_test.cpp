// Utility > Check Modifier opens the one suffix-joining window, whose joins use the main window's
// translation context.
#include <QAction>
#include <QPushButton>

#include "tamil/tam_literal.h"
#include "ui/common/tamil_text_field.h"
#include "ui/workbench/frm_modifier.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

using CheckModifierCommandTest = WorkbenchTest;

TEST_F(CheckModifierCommandTest, OpensOneModelessWindowWorkingOnTheContextsFlag) {
  FrmtransPre* main = workbench_->ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  QAction* command = FindCommand(*main, "ChkMod");
  ASSERT_NE(command, nullptr);
  ASSERT_TRUE(command->isEnabled());

  command->trigger();
  Settle();
  auto windows = main->findChildren<FrmModifier*>();
  ASSERT_EQ(windows.size(), 1);
  FrmModifier* modifier = windows.front();
  EXPECT_TRUE(modifier->isVisible());
  EXPECT_FALSE(modifier->isModal());
  EXPECT_EQ(modifier->windowTitle(), "Suf Modifier");

  command->trigger();
  Settle();
  EXPECT_EQ(main->findChildren<FrmModifier*>().size(), 1) << "opening again shows the same window";

  // The joins go through the translation context's flag: an accusative ending sets it, and the
  // next join clears it.
  modifier->T1->SetTamText(" " + tam({241, 243, 139}));  // ma ra m
  modifier->T2->SetTamText(tam({228}));                  // ai
  modifier->Command1->click();
  ASSERT_EQ(main->Translation->CaseSuffixFlag(), -1);
  modifier->T1->SetTamText(tam({232, 163, 136}));
  modifier->T2->SetTamText(tam({220, 182}));
  modifier->Command1->click();
  EXPECT_NE(main->Translation->CaseSuffixFlag(), -1) << "the join cleared or set the context's flag";
  EXPECT_FALSE(modifier->T4->TamText().empty());
}

}  // namespace
}  // namespace orunel::testing
