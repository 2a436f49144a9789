/*
 * Builds the main window's File, Edit, Utility and Help menus and a fixed toolbar, with every
 * entry a disabled QAction whose object name is its key. FindCommand later looks entries up by
 * that name so the window can connect and enable them. BuildMainMenus fills the menu bar first and
 * then adds the toolbar. Toolbar buttons draw their pictures only when first shown, and one shared
 * event filter takes keys and focus away from them. BuildDeveloperMenu places its menu before the
 * one named "mnuhelp", so it belongs after BuildMainMenus; without that menu it is appended at the
 * end.
 */
#include "ui/workbench/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <utility>

#include "tamil/tam_literal.h"
#include "ui/common/lazy_icon.h"
#include "ui/common/menu_items.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/workbench/twips.h"

namespace orunel {
namespace {

// The main window's items are built disabled; the window enables those whose commands it carries.
QAction* AddItem(QMenu& menu, const MenuItem& item) {
  QAction* action = AddMenuItem(menu, item);
  action->setEnabled(false);
  return action;
}

// Both the submenu and its menu action carry the name, so a findChild lookup for a QAction finds
// the submenu by the same key as a QMenu lookup does.
QMenu* AddSubmenu(QMenu& menu, const char* name, const char* caption) {
  QMenu* sub = menu.addMenu(caption);
  sub->setObjectName(name);
  sub->menuAction()->setObjectName(name);
  return sub;
}

void BuildFileMenu(QMenuBar& bar) {
  QMenu* file = AddMenu(bar, "MnuFile", "&File");
  AddItem(*file, {"MnuNew", "&New", "Ctrl+N"});
  AddItem(*file, {"MnuOpen", "&Open", "Ctrl+O"});
  AddItem(*file, {"MnuSaveTamil", "Save &Tamil Content", ""});
  AddItem(*file, {"MnuSave", "&Save English Content", "Ctrl+S"});
  AddItem(*file, {"MnuClose", "&Close All", ""});
  // The two print items live only in this submenu; the toolbar's print menu has its own entries,
  // "tp" and "ep".
  QMenu* print = AddSubmenu(*file, "mnuPrint", "&Print");
  AddItem(*print, {"pTamil", "Print &Tamil Content", ""});
  AddItem(*print, {"PEng", "Print &English Content", ""});
  AddItem(*file, {"MnuExit", "E&xit", ""});
}

void BuildEditMenu(QMenuBar& bar) {
  QMenu* edit = AddMenu(bar, "mnuedit", "&Edit");
  AddItem(*edit, {"mnueditundo", "U&ndo", ""});
  AddItem(*edit, {"mnueditcut", "C&ut", ""});
  AddItem(*edit, {"mnueditcopy", "&Copy", ""});
  AddItem(*edit, {"mnueditpaste", "&Paste", ""});
  AddItem(*edit, {"mnuFind", "Find", "Ctrl+F"});
  AddItem(*edit, {"MnuFR", "Find && Replace", "Ctrl+H"});
  QMenu* sizes = AddSubmenu(*edit, "mnueditfont", "&FontSize");
  // An action group is exclusive by default, so checking one size unchecks the others. The group
  // is parented to the submenu, which owns it.
  auto* group = new QActionGroup(sizes);
  for (const MenuItem& size : {MenuItem{"size1", "12", ""}, MenuItem{"size2", "14", ""},
                               MenuItem{"size3", "16", ""}, MenuItem{"size4", "18", ""}}) {
    QAction* action = AddItem(*sizes, size);
    action->setCheckable(true);
    // Only "size1" (12) starts checked, so exactly one size is checked from the start.
    action->setChecked(QString(size.name) == "size1");
    group->addAction(action);
  }
  AddItem(*edit, {"mnueditadd", "&Add Word", "Ctrl+W"});
  AddItem(*edit, {"MnuCMean", "Change Meaning", ""});
  AddItem(*edit, {"EdTamil", "Edit Tamil Text", ""});
}

void BuildUtilityMenu(QMenuBar& bar) {
  QMenu* utility = AddMenu(bar, "mnuutility", "&Utility");
  AddItem(*utility, {"MnuTrans", "&Translate", "Ctrl+T"});
  AddItem(*utility, {"MnuNoun", "&Noun Addition", ""});
  AddItem(*utility, {"MnuVerb", "&Verb Addition", ""});
  AddItem(*utility, {"MnuOpt", "&Preferance", ""});
  AddItem(*utility, {"ChkMod", "Check &Modifier", ""});
  AddItem(*utility, {"MnuSpellChk", "Spell Check", "Shift+F7"});
}

void BuildHelpMenu(QMenuBar& bar) {
  QMenu* help = AddMenu(bar, "mnuhelp", "&Help");
  AddItem(*help, {"MnuContents", "&Contents", "F1"});
  AddItem(*help, {"MnuDevinfo", "C&redits", ""});
  AddItem(*help, {"Mnuabout", "&About", "Ctrl+F1"});
}

// A toolbar picture: a small coloured tile with a short label, Tamil labels in the TAM font.
QIcon PaintButtonPicture(const QString& label, const QColor& colour, bool tamil) {
  QIcon icon;
  // Each size is added as its own pixmap, and QIcon picks the closest one for the toolbar's icon
  // size.
  for (int size : {16, 24, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    // The half-pixel inset puts the one-pixel border on pixel centres, so antialiasing keeps it
    // sharp. The corner radius is a fifth of the tile, 6.4 at size 32.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size / 5.0, size / 5.0);
    // The point size given to TamFont is replaced by the pixel size set on the next line.
    QFont font = tamil ? TamFont(10) : QFont("Sans Serif");
    // Two-letter labels get smaller text. At size 24, "Ct" is drawn at 10 px (24 × 0.42 = 10.08,
    // truncated) and "N" at 14 px (24 × 0.6 = 14.4).
    font.setPixelSize(static_cast<int>(size * (label.size() > 1 ? 0.42 : 0.6)));
    font.setBold(!tamil);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, label);
    icon.addPixmap(pixmap);
  }
  return icon;
}

// Painted when first drawn: most buttons get a picture of the icon theme instead, and painting
// every tile (three sizes, a font each) cost more at start-up than the rest of the toolbar.
QIcon ButtonPicture(const QString& label, const QColor& colour, bool tamil) {
  // The lambda captures by value because it runs later, after this call's arguments are gone.
  return LazyIcon([=] { return PaintButtonPicture(label, colour, tamil); });
}

struct ToolButton {
  const char* key;
  const char* tip;
  QString label;
  QColor colour;
  bool tamil;
  bool separatorAfter;
};

QAction* AddButton(QToolBar& bar, const ToolButton& button) {
  // The tip doubles as the action's text, which the toolbar shows when it displays text instead of
  // the picture.
  QAction* action = bar.addAction(ButtonPicture(button.label, button.colour, button.tamil), button.tip);
  action->setObjectName(button.key);
  action->setToolTip(button.tip);
  action->setEnabled(false);
  // The separator goes after the button, so the flag marks the end of a group.
  if (button.separatorAfter) bar.addSeparator();
  return action;
}

// The toolbar answers the mouse only. Its buttons take no focus, but one may still be given it (a window
// restoring its focus), and then Space meant for the text would press Translate or another command: a
// button given the focus passes it on (the main window: to the English pane), and a key that still
// reaches one does nothing. (The commands' shortcuts, Ctrl+T among them, work as before.)
class MouseOnlyButtons final : public QObject {
 public:
  MouseOnlyButtons(QObject& owner, std::function<void()> passFocusOn)
      : QObject(&owner), passFocusOn_(std::move(passFocusOn)) {}

 protected:
  // The filter never consumes FocusIn; it returns false so the button still gets the event, and
  // focus is moved on as the event is handled.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        // Returning true drops both presses and releases, so Space or Enter never triggers the
        // button's action.
        return true;
      case QEvent::FocusIn:
        if (passFocusOn_)
          passFocusOn_();
        else
          static_cast<QWidget*>(watched)->clearFocus();
        return false;
      default:
        return false;
    }
  }

 private:
  std::function<void()> passFocusOn_;
};

QToolBar* BuildToolbar(QMainWindow& window, std::function<void()> passFocusOn) {
  auto* bar = new QToolBar("Toolbar", &window);
  bar->setObjectName("Toolbar1");
  bar->setMovable(false);
  bar->setFloatable(false);
  // The icons are four pixels smaller than the 360-twip button size.
  bar->setIconSize(QSize(Twips(360) - 4, Twips(360) - 4));
  window.addToolBar(Qt::TopToolBarArea, bar);
  // One colour per command group: file commands, editing commands and translation work.
  const QColor file(0x3a, 0x6e, 0xa5), edit(0x5c, 0x67, 0x70), work(0x2e, 0x8b, 0x57);
  const QString tamilTa = TamToQString(tam({238}));
  AddButton(*bar, {"New", "New", "N", file, false, false});
  AddButton(*bar, {"Open", "Open", "O", file, false, true});
  AddButton(*bar, {"Save", "Save English Content", "E", file, false, false});
  AddButton(*bar, {"SaveT", "Save Tamil Content", tamilTa, file, true, true});
  // Print gets a separator after it, so the dropdown below belongs to the last button of the file
  // group.
  QAction* print = AddButton(*bar, {"Print", "Print English Content", "P", file, false, true});
  auto* printMenu = new QMenu(bar);
  printMenu->setObjectName("PrintMenu");
  for (const auto& [key, caption] : {std::pair{"tp", "Tamil Content"}, std::pair{"ep", "English Content"}}) {
    QAction* entry = printMenu->addAction(caption);
    entry->setObjectName(key);
    entry->setEnabled(false);
  }
  print->setMenu(printMenu);
  // widgetForAction returns the button the toolbar made for Print. MenuButtonPopup makes a click
  // run Print English Content, while the arrow opens the Tamil and English choices. The cast
  // guards against a null result.
  if (auto* printButton = qobject_cast<QToolButton*>(bar->widgetForAction(print)))
    printButton->setPopupMode(QToolButton::MenuButtonPopup);
  AddButton(*bar, {"Cut", "Cut", "Ct", edit, false, false});
  AddButton(*bar, {"Copy", "Copy", "Cp", edit, false, false});
  AddButton(*bar, {"Paste", "Paste", "Pa", edit, false, true});
  AddButton(*bar, {"Trans", "Translate", TamToQString(tam({220})), work, true, false});
  AddButton(*bar, {"NAdd", "Noun Addition", "N+", work, false, false});
  AddButton(*bar, {"VAdd", "Verb Addition", "V+", work, false, false});
  AddButton(*bar, {"Pref", "Preferance", "Pr", work, false, true});
  AddButton(*bar, {"ETamil", "Edit Tamil Content", tamilTa, QColor(0xb0, 0x5a, 0x1c), true, false});
  // A single filter serves every button. It is parented to the window, which owns it.
  auto* mouseOnly = new MouseOnlyButtons(window, std::move(passFocusOn));
  // Only buttons that exist at this point get the filter and lose focus, so any button added later
  // needs both set by hand.
  for (QToolButton* button : bar->findChildren<QToolButton*>()) {
    button->setFocusPolicy(Qt::NoFocus);
    button->installEventFilter(mouseOnly);
  }
  return bar;
}

}  // namespace

// The menus appear on the bar in the order they are built.
QToolBar* BuildMainMenus(QMainWindow& window, std::function<void()> passFocusOn) {
  QMenuBar* bar = window.menuBar();
  BuildFileMenu(*bar);
  BuildEditMenu(*bar);
  BuildUtilityMenu(*bar);
  BuildHelpMenu(*bar);
  return BuildToolbar(window, std::move(passFocusOn));
}

void BuildDeveloperMenu(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  auto* developer = new QMenu("&Developer", bar);
  developer->setObjectName("mnuDeveloper");
  QMenu* help = window.findChild<QMenu*>("mnuhelp");
  // Inserting before the Help menu's action keeps Help last. When no menu is named "mnuhelp", a
  // null position appends the Developer menu at the end.
  bar->insertMenu(help ? help->menuAction() : nullptr, developer);
  AddItem(*developer, {"MnuVerbGen", "Verb &Generation", ""});
  AddItem(*developer, {"MnuVerbAddModel", "Verb Addition from a &Model...", ""});
  AddItem(*developer, {"MnuVerbDebug", "Verb &Checking", ""});
  AddItem(*developer, {"MnuTransfer", "User-Table &Transfer", ""});
  AddItem(*developer, {"MnuAddNoun", "Simple &Noun Form", ""});
}

// The search is recursive over the window's children, so it reaches menu items, submenu actions
// and toolbar actions alike, and gives null when nothing has the name.
QAction* FindCommand(QMainWindow& window, const QString& name) {
  return window.findChild<QAction*>(name);
}

}  // namespace orunel
