#pragma once
// The main window's menu bar and toolbar, with the captions, shortcuts and keys the window's commands
// are known by. Every command is a QAction named after its menu item or toolbar key; they are built
// disabled, and the window enables those whose commands it carries.
#include <QString>
#include <functional>

class QMainWindow;
class QToolBar;
class QAction;

namespace orunel {

// Builds the menus and the toolbar "Toolbar1" into window. A toolbar button that is given the keyboard
// focus calls passFocusOn (without it, the button drops the focus).
QToolBar* BuildMainMenus(QMainWindow& window, std::function<void()> passFocusOn = {});

// The "Developer" menu, before the Help menu: one item per developer tool. Only the developer tools
// setting adds it.
void BuildDeveloperMenu(QMainWindow& window);

// The action named name (a menu item such as "MnuExit", or a toolbar key such as "Trans"), or null.
QAction* FindCommand(QMainWindow& window, const QString& name);

}  // namespace orunel
