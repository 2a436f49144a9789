#include "ui/common/icon_theme.h"

#include <QStandardPaths>
#include <QStringList>

namespace orunel {
namespace {

// Some platforms (offscreen, a bare X server) search no system folder for themes: the shared data
// folders' icons/ are added.
void AddSystemIconFolders() {
  QStringList paths = QIcon::themeSearchPaths();
  const QStringList system = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                       QStandardPaths::LocateDirectory);
  bool added = false;
  for (const QString& folder : system) {
    if (paths.contains(folder)) continue;
    paths << folder;
    added = true;
  }
  if (added) QIcon::setThemeSearchPaths(paths);
}

}  // namespace

void UseDesktopIconTheme() {
  AddSystemIconFolders();
  if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(kFallbackIconTheme);
  // Without a desktop Qt names no theme, and the fallback alone is not searched for every icon.
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
    QIcon::setThemeName(kFallbackIconTheme);
}

QIcon ThemeIconOr(const char* themeName, const QIcon& drawn) {
  const QIcon themed = QIcon::fromTheme(QString::fromLatin1(themeName));
  return themed.isNull() ? drawn : themed;
}

}  // namespace orunel
