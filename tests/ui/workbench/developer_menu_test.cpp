// The "Developer" menu: absent unless the developer tools are on, and then one item per tool, each
// opening its window once.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/common/file_dialog.h"
#include "ui/common/message_box.h"
#include "ui/maintenance/addverb.h"
#include "ui/maintenance/frm_debug.h"
#include "ui/maintenance/frm_verb_gen.h"
#include "ui/maintenance/frmtransfer.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

class DeveloperMenuTest : public WorkbenchTest {
 protected:
  // The setting is saved before the main window is shown, so the menus built for it see the value.
  FrmtransPre& MainWindowWithTools(const char* setting) {
    session_->Settings().SaveSetting("orunel", "Options", "Developer Tools", setting);
    return ShownMainWindow();
  }
  // Collects the menu bar's top-level titles in their order.
  static QStringList MenuTitles(FrmtransPre& main) {
    QStringList titles;
    for (QAction* action : main.menuBar()->actions()) titles << action->text();
    return titles;
  }
};

// Only "1" adds the menu; "0", empty and "yes" leave it out. Each pass rebuilds the workbench so
// the setting is read afresh.
TEST_F(DeveloperMenuTest, TheMenuIsThereOnlyWithTheDeveloperTools) {
  for (const char* setting : {"0", "", "yes"}) {
    MakeWorkbench(ProgramDir());
    FrmtransPre& main = MainWindowWithTools(setting);
    EXPECT_EQ(main.findChild<QMenu*>("mnuDeveloper"), nullptr) << setting;
    EXPECT_EQ(FindCommand(main, "MnuVerbGen"), nullptr) << setting;
  }
  MakeWorkbench(ProgramDir());
  FrmtransPre& main = MainWindowWithTools("1");
  // The Developer menu sits between Utility and Help.
  EXPECT_EQ(MenuTitles(main), (QStringList{"&File", "&Edit", "&Utility", "&Developer", "&Help"}));
  QStringList items;
  for (QAction* action : main.findChild<QMenu*>("mnuDeveloper")->actions()) {
    EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    items << action->objectName();
  }
  // Five items in this order, each one enabled.
  EXPECT_EQ(items,
            (QStringList{"MnuVerbGen", "MnuVerbAddModel", "MnuVerbDebug", "MnuTransfer", "MnuAddNoun"}));
}

TEST_F(DeveloperMenuTest, EachItemOpensItsToolOnce) {
  FrmtransPre& main = MainWindowWithTools("1");
  // The checking tool asks for the developer dictionary; cancelled, it opens without one.
  FileDialog::QueueAnswer({std::nullopt});
  const std::pair<const char*, std::function<QWidget*()>> tools[] = {
      {"MnuVerbGen", [&main] { return main.findChild<FrmVerbGen*>(); }},
      {"MnuVerbDebug", [&main] { return main.findChild<FrmDebug*>(); }},
      {"MnuTransfer", [&main] { return main.findChild<Frmtransfer*>(); }},
      {"MnuAddNoun", [&main] { return main.findChild<addverb*>(); }},
  };
  // Triggering twice must return the same widget, and exactly one `QDialog` child carries its
  // object name.
  for (const auto& [name, find] : tools) {
    SCOPED_TRACE(name);
    FindCommand(main, name)->trigger();
    QWidget* tool = find();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    FindCommand(main, name)->trigger();
    EXPECT_EQ(find(), tool);
    EXPECT_EQ(main.findChildren<QDialog*>(tool->objectName()).size(), 1);
  }
  // After the tools have opened, `VerbGenMode` is expected to be 1.
  EXPECT_EQ(session_->VerbGenMode, 1);
}

}  // namespace
}  // namespace orunel::testing
