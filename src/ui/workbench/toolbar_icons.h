#pragma once
// The toolbar's pictures: freedesktop icon names from the desktop's icon theme (Adwaita when the
// desktop names none that has them) and the program's own pictures in icons/ beside the program for
// the commands no theme has. A button whose picture cannot be loaded keeps the one it was built with.
#include <QStringList>
#include <filesystem>
#include <vector>

class QToolBar;

namespace orunel {

struct ToolbarIcon {
  const char* key;        // the toolbar action's object name
  const char* themeName;  // a freedesktop icon name, or null
  const char* ownFile;    // a picture in the program's icons/ folder, or null
};

// Every toolbar key with its picture.
const std::vector<ToolbarIcon>& ToolbarIconTable();

// Gives the toolbar's actions their pictures; returns the keys left with their built picture.
QStringList ApplyToolbarIcons(QToolBar& bar, const std::filesystem::path& programFolder);

}  // namespace orunel
