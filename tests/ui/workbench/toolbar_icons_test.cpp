// The toolbar's pictures: theme icons by their freedesktop names, the program's own pictures from its
// folder, and the built picture kept where neither can be loaded.
#include "ui/workbench/toolbar_icons.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QToolBar>
#include <set>

#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

using ToolbarIconsTest = WorkbenchTest;

// Leaves out separators, so the count of toolbar commands can be compared one to one with the
// entries of ToolbarIconTable.
std::vector<QAction*> ToolbarCommands(QToolBar& bar) {
  std::vector<QAction*> commands;
  for (QAction* action : bar.actions())
    if (!action->isSeparator()) commands.push_back(action);
  return commands;
}

TEST_F(ToolbarIconsTest, EveryToolbarCommandHasAPicture) {
  FrmtransPre& main = ShownMainWindow();
  std::set<std::string> keys;
  for (const ToolbarIcon& entry : ToolbarIconTable()) {
    keys.insert(entry.key);
    // The two null tests differ only when exactly one of themeName and ownFile is set, so an entry
    // with both or with neither fails here.
    EXPECT_NE(entry.themeName == nullptr, entry.ownFile == nullptr) << entry.key << ": one source each";
  }
  const std::vector<QAction*> commands = ToolbarCommands(Toolbar(main));
  // With equal counts and every object name found among the keys, each table key belongs to
  // exactly one toolbar command; a key repeated in the table would shrink the set and fail this
  // check.
  ASSERT_EQ(commands.size(), keys.size());
  for (QAction* action : commands)
    EXPECT_TRUE(keys.count(action->objectName().toStdString())) << action->objectName().toStdString();

  // ApplyToolbarIcons returns the keys whose pictures it could not load, so an empty list from the
  // program folder means every source was found.
  EXPECT_EQ(ApplyToolbarIcons(Toolbar(main), ProgramDir()), QStringList{}) << "every picture loads";
  for (const ToolbarIcon& entry : ToolbarIconTable()) {
    SCOPED_TRACE(entry.key);
    QAction* action = FindCommand(main, entry.key);
    ASSERT_NE(action, nullptr);
    // Only theme entries keep a name to compare; own-file entries are checked only for a non-null
    // 24 by 24 pixmap.
    if (entry.themeName) {
      EXPECT_EQ(action->icon().name(), QString::fromLatin1(entry.themeName));
    }
    EXPECT_FALSE(action->icon().pixmap(24, 24).isNull());
  }
  // Saves a picture of the toolbar into a test folder for a person to look at; nothing in the test
  // reads it.
  Toolbar(main).grab().save(QString::fromStdString((TestTmpDir("toolbar-icons") / "toolbar.png").string()));
}

TEST_F(ToolbarIconsTest, PicturesThatCannotLoadLeaveTheBuiltOnes) {
  FrmtransPre& main = ShownMainWindow();
  QToolBar bar;
  // Holds each own-file command with its icon's cache key from before ApplyToolbarIcons, so an
  // unchanged key later shows the icon was left alone.
  std::vector<std::pair<QAction*, qint64>> own;
  for (const ToolbarIcon& entry : ToolbarIconTable()) {
    QAction* action = bar.addAction(FindCommand(main, entry.key)->icon(), entry.key);
    action->setObjectName(entry.key);
    if (entry.ownFile) own.emplace_back(action, action->icon().cacheKey());
  }
  // A fresh empty folder has none of the program's own pictures, so the expected result lists the
  // own-file keys, in table order, as the ones kept.
  const QStringList kept = ApplyToolbarIcons(bar, TestTmpDir("no-icons"));
  EXPECT_EQ(kept, (QStringList{"Trans", "NAdd", "VAdd", "Pref", "ETamil"}));
  for (const auto& [action, key] : own)
    EXPECT_EQ(action->icon().cacheKey(), key) << action->text().toStdString();
}

// The built tiles are painted when first drawn, at the three sizes they always had.
TEST_F(ToolbarIconsTest, BuiltPicturesDrawAtTheirSizes) {
  QMainWindow window;
  QToolBar* bar = BuildMainMenus(window);
  const std::vector<QAction*> commands = ToolbarCommands(*bar);
  ASSERT_EQ(commands.size(), ToolbarIconTable().size());
  for (QAction* action : commands) {
    const QIcon icon = action->icon();
    ASSERT_FALSE(icon.isNull()) << action->objectName().toStdString();
    // Each built icon offers 16, 24 and 32 pixel sizes; at 24 the corner pixel (0,0) must be fully
    // transparent and the pixel at (12,2) fully opaque.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
    const QImage tile = icon.pixmap(24, 24).toImage();
    ASSERT_EQ(tile.size(), QSize(24, 24));
    EXPECT_EQ(tile.pixelColor(0, 0).alpha(), 0) << "the rounded corner";
    EXPECT_EQ(tile.pixelColor(12, 2).alpha(), 255) << "the tile's colour";
  }
}

}  // namespace
}  // namespace orunel::testing
