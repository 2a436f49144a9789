/*
 * Builds menus, actions and separators from plain strings, read as Latin-1, and gives each object
 * the name it is later found by.
 */
#include "ui/common/menu_items.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orunel {

QAction* AddMenuItem(QMenu& menu, const MenuItem& item) {
  QAction* action = menu.addAction(QString::fromLatin1(item.caption));
  action->setObjectName(QString::fromLatin1(item.name));
  // An empty shortcut string leaves the action without one.
  if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
  action->setCheckable(item.checkable);
  // A hidden item is still added to the menu, only invisible.
  action->setVisible(!item.hidden);
  return action;
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption) {
  QMenu* menu = bar.addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// Separators get names too, so they can be found and shown or hidden along with their items.
void AddMenuSeparator(QMenu& menu, const char* name, bool hidden) {
  QAction* separator = menu.addSeparator();
  separator->setObjectName(QString::fromLatin1(name));
  separator->setVisible(!hidden);
}

}  // namespace orunel
