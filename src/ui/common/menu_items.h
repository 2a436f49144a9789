#pragma once
// A window's menu items as data: the object name a command is known by, its caption and shortcut, and
// whether it is checkable or hidden. The main window and the post editor build their menus from it.
class QAction;
class QMenu;
class QMenuBar;

namespace orunel {

struct MenuItem {
  const char* name;
  const char* caption;
  const char* shortcut;  // "" for none
  bool checkable = false;
  bool hidden = false;  // a hidden item takes no shortcut
};

// The item as an action of menu, named after it.
QAction* AddMenuItem(QMenu& menu, const MenuItem& item);

// A menu of the menu bar, named.
QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption);

// A separator, named.
void AddMenuSeparator(QMenu& menu, const char* name, bool hidden = false);

}  // namespace orunel
