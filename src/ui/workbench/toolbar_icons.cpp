/*
 * Gives the toolbar's actions their pictures from a fixed table. Each entry names an action by its
 * object name and either a theme icon or a file in the icons folder beside the program.
 * ApplyToolbarIcons finds each action and loads its picture; when nothing drawable comes back, it
 * leaves the action's icon alone and reports its key.
 */
#include "ui/workbench/toolbar_icons.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>
#include <system_error>
#include <vector>

#include "ui/common/icon_theme.h"

namespace orunel {

const std::vector<ToolbarIcon>& ToolbarIconTable() {
  static const std::vector<ToolbarIcon> table{
      {"New", "document-new", nullptr},      {"Open", "document-open", nullptr},
      {"Save", "document-save", nullptr},    {"SaveT", "document-save-as", nullptr},
      {"Print", "document-print", nullptr},  {"Cut", "edit-cut", nullptr},
      {"Copy", "edit-copy", nullptr},        {"Paste", "edit-paste", nullptr},
      {"Trans", nullptr, "translate.svg"},   {"NAdd", nullptr, "noun-add.svg"},
      {"VAdd", nullptr, "verb-add.svg"},     {"Pref", nullptr, "preferences.svg"},
      {"ETamil", nullptr, "edit-tamil.svg"},
  };
  return table;
}

namespace {

QIcon LoadIcon(const ToolbarIcon& entry, const std::filesystem::path& programFolder) {
  // A theme name wins over a file; fromTheme gives a null icon when the theme lacks the name, so
  // that key is reported.
  if (entry.themeName) return QIcon::fromTheme(QString::fromLatin1(entry.themeName));
  const std::filesystem::path file = programFolder / "icons" / entry.ownFile;
  std::error_code error;
  // The error_code overload does not throw, so a missing file or a failed check simply gives a
  // null icon.
  if (!std::filesystem::is_regular_file(file, error)) return {};
  const QIcon icon(QString::fromStdString(file.string()));
  // A picture that cannot be drawn (no file, no SVG support) has no sizes to offer.
  return icon.availableSizes().isEmpty() && icon.pixmap(16, 16).isNull() ? QIcon() : icon;
}

}  // namespace

QStringList ApplyToolbarIcons(QToolBar& bar, const std::filesystem::path& programFolder) {
  UseDesktopIconTheme();
  QStringList kept;
  for (const ToolbarIcon& entry : ToolbarIconTable()) {
    // Table keys with no action on this bar are skipped and not reported.
    QAction* action = bar.findChild<QAction*>(QString::fromLatin1(entry.key));
    if (action == nullptr) continue;
    const QIcon icon = LoadIcon(entry, programFolder);
    if (icon.isNull()) {
      kept << QString::fromLatin1(entry.key);
      continue;
    }
    action->setIcon(icon);
  }
  return kept;
}

}  // namespace orunel
