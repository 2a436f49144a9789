// frmMain: the menus and the 16-slot toolbar, and the commands they run: the clipboard, the keyboard
// layouts, the font and styles, the alignments, the keyboard panel, Find, About.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <algorithm>
#include <tuple>

#include "ui/common/font_dialog.h"
#include "ui/common/frm_find.h"
#include "ui/common/height_bound.h"
#include "ui/common/icon_theme.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/menu_items.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_clipboard.h"
#include "ui/common/tamil_text_field.h"
#include "ui/common/virtual_keys.h"
#include "ui/post_editor/keyboard_panel.h"
#include "ui/post_editor/post_editor_find.h"
#include "ui/post_editor/post_editor_host.h"
#include "ui/post_editor/post_editor_layout.h"
#include "ui/post_editor/post_editor_status_bar.h"
#include "ui/post_editor/post_editor_window.h"

namespace orunel {
namespace {

// A 16 x 16 toolbar picture: a few strokes or letters on a light tile.
QIcon ToolPicture(const QString& label, bool bold, bool italic, bool underline) {
  // Labels longer than two characters, such as "ABC", get 7 px letters so they fit the 16 px tile;
  // shorter ones get 12 px.
  QPixmap pixmap(16, 16);
  // A transparent fill means only the strokes show over the toolbar.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(label.size() > 2 ? 7 : 12);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  painter.setFont(font);
  painter.setPen(QColor(0x20, 0x20, 0x20));
  painter.drawText(pixmap.rect(), Qt::AlignCenter, label);
  return QIcon(pixmap);
}

// Four strokes 12, 8, 12 and 6 px long at heights 3, 6, 9 and 12. Left strokes start at x 2.
// Centred ones start at 8 − length/2, so 8 runs from 4 to 12. Right ones end at 14, so 6 runs from
// 8 to 14.
QIcon LinesPicture(Qt::Alignment alignment) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(0x20, 0x20, 0x20));
  const int lengths[] = {12, 8, 12, 6};
  for (int i = 0; i < 4; ++i) {
    const int length = lengths[i];
    int left = 2;
    if (alignment == Qt::AlignHCenter) left = 8 - length / 2;
    if (alignment == Qt::AlignRight) left = 14 - length;
    painter.drawLine(left, 3 + i * 3, left + length, 3 + i * 3);
  }
  return QIcon(pixmap);
}

// key becomes the action's object name, which Action() later looks up; checkable lets the button
// hold a pressed look.
struct ToolButton {
  const char* key;
  const char* tip;
  QIcon picture;
  bool checkable;
};

// Sets the alignment of every paragraph, and of the paragraphs still to come.
void AlignWholeText(QTextEdit& box, Qt::Alignment alignment) {
  // The document's default option covers paragraphs made later; the merge below covers the
  // existing ones.
  QTextDocument* document = box.document();
  QTextOption option = document->defaultTextOption();
  option.setAlignment(alignment);
  document->setDefaultTextOption(option);
  // Merging a format that sets only the alignment leaves each paragraph's other block properties
  // as they were.
  QTextCursor cursor(document);
  cursor.select(QTextCursor::Document);
  QTextBlockFormat format;
  format.setAlignment(alignment);
  cursor.mergeBlockFormat(format);
  box.setAlignment(alignment);
}

bool FaceIsTam(const QString& face) {
  // The first three letters are compared ignoring case; a face shorter than three letters never
  // matches.
  return face.left(3).toUpper() == QLatin1String("TAM");
}

}  // namespace

// The toolbar actions reuse the menu items' lambdas, so both paths run the same command. The
// object names given here are the ones Action() finds later, for example "mnulayoutbold" and
// "Bold".
void PostEditorWindow::BuildCommands() {
  QMenuBar* bar = menuBar();
  QMenu* file = AddMenu(*bar, "mnuFile", "&File");
  connect(AddMenuItem(*file, {"mnuFileNew", "&New", "Ctrl+N"}), &QAction::triggered, this,
          &PostEditorWindow::mnuFileNew_Click);
  AddMenuSeparator(*file, "mnuFileBar4");
  connect(AddMenuItem(*file, {"mnuFileExit", "Update and E&xit", "Ctrl+Q"}), &QAction::triggered, this,
          &PostEditorWindow::mnuFileExit_Click);

  QMenu* edit = AddMenu(*bar, "mnuedit", "&Edit");
  // An edit command that changed the text is an edit as typing is: closing asks its question.
  const auto counted = [this](auto command) {
    return [this, command] {
      const int before = Text1->document()->revision();
      command();
      if (Text1->document()->revision() != before) textUnchanged_ = false;
    };
  };
  const auto cut = counted([this] {
    Text1->setFocus();
    Text1->cut();
  });
  // Copy changes no text, so it is not counted.
  const auto copy = [this] {
    Text1->setFocus();
    Text1->copy();
  };
  const auto paste = counted([this] {
    Text1->setFocus();
    sbStatusBar->clearMessage();  // what an earlier paste left out is not this one's
    // The clipboard may hold no data, or nothing the box can paste; then the other branch runs.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data && Text1->canPaste()) {
      Text1->paste();
    } else {
      Text1->textCursor().removeSelectedText();  // no text: the selection goes all the same
    }
  });
  // Selecting changes no text, so it is not counted either.
  const auto selectAll = [this] { Text1->selectAll(); };
  const auto remove = counted([this] { Text1->textCursor().removeSelectedText(); });
  connect(AddMenuItem(*edit, {"mnuEditCut", "Cu&t", "Ctrl+X"}), &QAction::triggered, this, cut);
  connect(AddMenuItem(*edit, {"mnuEditCopy", "&Copy", "Ctrl+C"}), &QAction::triggered, this, copy);
  connect(AddMenuItem(*edit, {"mnuEditPaste", "&Paste", "Ctrl+V"}), &QAction::triggered, this, paste);
  AddMenuSeparator(*edit, "sep2");
  connect(AddMenuItem(*edit, {"mnuselectall", "Select &All", "Ctrl+A"}), &QAction::triggered, this,
          selectAll);
  AddMenuSeparator(*edit, "sep1");
  connect(AddMenuItem(*edit, {"mnuEditDel", "&Delete", ""}), &QAction::triggered, this, remove);
  // The find items stay hidden, and a hidden item takes no shortcut: Find is reached from the toolbar.
  AddMenuSeparator(*edit, "mnueditsep", true);
  connect(AddMenuItem(*edit, {"mnufind", "&Find", "Ctrl+F", false, true}), &QAction::triggered, this,
          [this] { OpenFind(false); });
  connect(AddMenuItem(*edit, {"mnufindrep", "Find && &Replace", "Ctrl+H", false, true}), &QAction::triggered,
          this, [this] { OpenFind(true); });

  QMenu* keyboard = AddMenu(*bar, "mnukey", "&Keyboard");
  connect(AddMenuItem(*keyboard, {"mnukeytam", "&Tamil99", "F2", true}), &QAction::triggered, this,
          &PostEditorWindow::mnukeytam_Click);
  AddMenuSeparator(*keyboard, "mnukeysep1");
  connect(AddMenuItem(*keyboard, {"mnukeytype", "Tamil Typewriter", "F3", true}), &QAction::triggered, this,
          &PostEditorWindow::mnukeytype_Click);

  QMenu* layout = AddMenu(*bar, "mnulayout", "&Layout");
  connect(AddMenuItem(*layout, {"Mnufonts", "&Font", ""}), &QAction::triggered, this,
          &PostEditorWindow::Mnufonts_Click);
  AddMenuSeparator(*layout, "mnusepfont");
  // The style commands take fromMenu because a triggered menu item has already toggled itself,
  // while the menu item stays as it was when the toolbar button is the one pressed.
  const auto bold = [this](bool fromMenu) {
    ToggleStyle("mnulayoutbold", "Bold", &QFont::setBold, fromMenu);
  };
  const auto italic = [this](bool fromMenu) {
    ToggleStyle("mnulayoutitalic", "Italic", &QFont::setItalic, fromMenu);
  };
  const auto underline = [this](bool fromMenu) {
    ToggleStyle("mnulayoutunder", "UnderLine", &QFont::setUnderline, fromMenu);
  };
  // Each alignment names the toolbar button that should look pressed afterwards.
  const auto left = [this] { Align(Qt::AlignLeft, "Align Left"); };
  const auto centre = [this] { Align(Qt::AlignHCenter, "Align Center"); };
  const auto right = [this] { Align(Qt::AlignRight, "Align Right"); };
  connect(AddMenuItem(*layout, {"mnulayoutbold", "&Bold", "Ctrl+B", true}), &QAction::triggered, this,
          [bold] { bold(true); });
  connect(AddMenuItem(*layout, {"mnulayoutitalic", "&Italic", "Ctrl+I", true}), &QAction::triggered, this,
          [italic] { italic(true); });
  connect(AddMenuItem(*layout, {"mnulayoutunder", "&Underline", "Ctrl+U", true}), &QAction::triggered, this,
          [underline] { underline(true); });
  AddMenuSeparator(*layout, "mnulayoutsep2");
  connect(AddMenuItem(*layout, {"mnulayoutleft", "Align &Left", "Ctrl+L"}), &QAction::triggered, this, left);
  connect(AddMenuItem(*layout, {"mnulayoutright", "Alight &Right", "Ctrl+R"}), &QAction::triggered, this,
          right);
  connect(AddMenuItem(*layout, {"mnulayoutcentre", "Align &Center", "Ctrl+E"}), &QAction::triggered, this,
          centre);

  QMenu* help = AddMenu(*bar, "mnuhelp", "&Help");
  connect(AddMenuItem(*help, {"mnuhelpabout", "&About", "F1"}), &QAction::triggered, this,
          &PostEditorWindow::mnuhelpabout_Click);
  AddMenuSeparator(*help, "mnuhelpsep");
  connect(AddMenuItem(*help, {"mnuhelpkey", "Keyboard Layout", "Ctrl+F1", true}), &QAction::triggered, this,
          &PostEditorWindow::mnuhelpkey_Click);

  // The toolbar is fixed at the top: it can be neither moved nor floated.
  tbToolBar = new QToolBar(QStringLiteral("Toolbar"), this);
  tbToolBar->setObjectName("tbToolBar");
  tbToolBar->setMovable(false);
  tbToolBar->setFloatable(false);
  tbToolBar->setIconSize(QSize(16, 16));
  addToolBar(Qt::TopToolBarArea, tbToolBar);
  // The tip serves as the action's text and as its tooltip.
  const auto add = [this](const ToolButton& button, auto command) {
    QAction* action = tbToolBar->addAction(button.picture, QString::fromLatin1(button.tip));
    action->setObjectName(QString::fromLatin1(button.key));
    action->setToolTip(QString::fromLatin1(button.tip));
    action->setCheckable(button.checkable);  // shows the pressed look the commands give it
    connect(action, &QAction::triggered, this, command);
  };
  // The desktop's pictures, as on the main window's toolbar; a drawn one where the theme has none.
  UseDesktopIconTheme();
  const auto themed = [](const char* name, const QIcon& drawn) { return ThemeIconOr(name, drawn); };
  add({"New", "New", themed("document-new", ToolPicture("N", true, false, false)), false},
      &PostEditorWindow::mnuFileNew_Click);
  tbToolBar->addSeparator();
  add({"Cut", "Cut", themed("edit-cut", ToolPicture("Ct", false, false, false)), false}, cut);
  add({"Copy", "Copy", themed("edit-copy", ToolPicture("Cp", false, false, false)), false}, copy);
  add({"Paste", "Paste", themed("edit-paste", ToolPicture("Pa", false, false, false)), false}, paste);
  tbToolBar->addSeparator();
  // Toolbar path: false, because the menu item that ToggleStyle reads has not toggled.
  add({"Bold", "Bold", themed("format-text-bold", ToolPicture("B", true, false, false)), true},
      [bold] { bold(false); });
  add({"Italic", "Italic", themed("format-text-italic", ToolPicture("I", false, true, false)), true},
      [italic] { italic(false); });
  add({"UnderLine", "UnderLine", themed("format-text-underline", ToolPicture("U", false, false, true)), true},
      [underline] { underline(false); });
  tbToolBar->addSeparator();
  // The alignment buttons are checkable; Align then leaves exactly one of the three checked.
  add({"Align Left", "Align Left", themed("format-justify-left", LinesPicture(Qt::AlignLeft)), true}, left);
  add({"Align Center", "Align Center", themed("format-justify-center", LinesPicture(Qt::AlignHCenter)), true},
      centre);
  add({"Align Right", "Align Right", themed("format-justify-right", LinesPicture(Qt::AlignRight)), true},
      right);
  tbToolBar->addSeparator();
  add({"Fnt", "Select Font", themed("preferences-desktop-font", ToolPicture("ABC", false, false, false)),
       false},
      &PostEditorWindow::Mnufonts_Click);
  // Find is reached here, since its menu items stay hidden.
  add({"find", "Find", themed("edit-find", ToolPicture("F", true, false, false)), false},
      [this] { OpenFind(false); });
}

void PostEditorWindow::OpenFind(bool replaceMode) {
  // The scroll-lock test is passed as a callback so the dialog reads it when it needs it. Each
  // Replace All count goes to the status bar.
  OpenPostEditorFind(
      *this, *Text1, session_, [this] { return ScrollLockOn(); }, replaceMode,
      [this](int count) { sbStatusBar->showMessage(QString::fromStdString(ReplacedCountText(count))); });
}

// The menu check is the state; the text box's own style is not read.
void PostEditorWindow::ToggleStyle(const char* menuName, const char* buttonName, void (QFont::*set)(bool),
                                   bool fromMenu) {
  QAction* item = Action(menuName);
  // A checkable item has toggled itself when it was triggered: its state before is the other one.
  const bool wasChecked = fromMenu ? !item->isChecked() : item->isChecked();
  bool on = !wasChecked;
  QFont font = Text1->font();
  (font.*set)(on);
  // Refused, the style stays as it was, and so do its menu item and button.
  if (!SetFontWithinBound(*Text1, font, this)) on = wasChecked;
  // Both the menu item and the button are set to the final state. This overrides any toggle Qt
  // already gave the one that was clicked.
  item->setChecked(on);
  Action(buttonName)->setChecked(on);
}

void PostEditorWindow::Align(Qt::Alignment alignment, const char* pressedButton) {
  AlignWholeText(*Text1, alignment);
  // Exactly one button ends checked: the one whose name matches pressedButton.
  for (const char* button : {"Align Left", "Align Center", "Align Right"})
    Action(button)->setChecked(QLatin1String(button) == QLatin1String(pressedButton));
  textUnchanged_ = false;  // closing asks its question even without a changed character
}

void PostEditorWindow::Mnufonts_Click() {
  // With Scroll Lock on, the dialog chooses the English face and refuses TAM faces; with it off,
  // it chooses the Tamil face and insists on a TAM one.
  const bool scrollLockOn = keys_.GetKeyState(vk::ScrollLock) == 1;
  // A face of the wrong kind brings a message and the dialog again; cancelling returns with
  // nothing changed.
  for (;;) {
    // English takes a face of its own: the Tamil text keeps the box's.
    QFont preset(scrollLockOn ? engFont_ : Text1->font().family());
    // The dialog opens at the box's current size.
    preset.setPointSize(Text1->font().pointSize());
    const std::optional<QFont> chosen = FontDialog::Choose(this, preset);
    if (!chosen) return;
    const bool tam = FaceIsTam(chosen->family());
    if (!scrollLockOn && !tam) {
      MessageBox::Show(this, "Please Select a 'TAM' Font");
      continue;
    }
    if (scrollLockOn && tam) {
      MessageBox::Show(this, "Please Select a Font other than 'TAM' ");
      continue;
    }
    QFont font = Text1->font();
    // With Scroll Lock on, the box keeps the Tamil face; the chosen English face is stored only in
    // engFont_.
    font.setFamily(scrollLockOn ? tamFont_ : chosen->family());
    // A chosen font with no point size leaves the box's size unchanged.
    if (chosen->pointSize() > 0) font.setPointSize(chosen->pointSize());
    // A font in which the text would be too tall to lay out is refused, and the faces stay.
    if (!SetFontWithinBound(*Text1, font, this)) return;
    // The face is stored only after the box has taken the font.
    if (scrollLockOn)
      engFont_ = chosen->family();
    else
      tamFont_ = chosen->family();
    // The change takes effect through ApplyTypingScript, called with the current script flag.
    ApplyTypingScript(typesEnglish_);
    return;
  }
}

void PostEditorWindow::mnukeytam_Click() {
  // Both layout items lead to SetKeyboardLayout, which keeps exactly one of them checked.
  SetKeyboardLayout(true);
}

void PostEditorWindow::mnukeytype_Click() {
  SetKeyboardLayout(false);
}

void PostEditorWindow::SetKeyboardLayout(bool tamil99) {
  QAction* item = Action(tamil99 ? "mnukeytam" : "mnukeytype");
  QAction* other = Action(tamil99 ? "mnukeytype" : "mnukeytam");
  // A checkable item has toggled itself when it was triggered; the other item tells the state before.
  if (!other->isChecked()) {
    item->setChecked(true);
    return;
  }
  item->setChecked(true);
  other->setChecked(false);
  // The new mode goes to the session, the panel's captions, status panel 1 and the saved settings.
  const int mode = tamil99 ? kTamil99Mode : kTypewriterMode;
  session_.Keyboard().SetKeyboardMode(mode);
  ShowKeyboard(keyboard_.Refresh(CaptionSetInForce()));
  sbStatusBar->SetPanelText(1, LayoutStatusLine(tamil99));
  SaveKeyboardMode(session_.Settings(), session_.AppName(), mode);
}

void PostEditorWindow::mnuhelpkey_Click() {
  QAction* item = Action("mnuhelpkey");
  // The captions are refreshed on every call, hiding included.
  ShowKeyboard(keyboard_.Refresh(CaptionSetInForce()));
  // The item toggled itself when triggered; KeyboardShown tells what it showed before.
  if (!keyboardShown_) {
    keyboardShown_ = true;
    Frame1->show();
    item->setChecked(true);
  } else {
    keyboardShown_ = false;
    Frame1->hide();
    item->setChecked(false);
  }
  // The text box is laid out again after the panel shows or hides.
  LayOutText(false);
}

void PostEditorWindow::mnuhelpabout_Click() {
  host_.ShowCredits(this);
}

void PostEditorWindow::ShowHelpContents() {
  // The program has no help file of this kind.
  MessageBox::Show(this, "Unable to display Help Contents. There is no Help associated with this project.",
                   MessageBox::Buttons::Ok, windowTitle().toStdString(), MessageBox::Icon::Information);
}

// The reverse of ToggleStyle: this reads the box's font and sets both the menu item and the
// toolbar button of each style to match it.
void PostEditorWindow::SyncFormatButtons() {
  const QFont font = Text1->font();
  for (const auto& [menu, button, on] : {std::tuple{"mnulayoutbold", "Bold", font.bold()},
                                         std::tuple{"mnulayoutitalic", "Italic", font.italic()},
                                         std::tuple{"mnulayoutunder", "UnderLine", font.underline()}}) {
    Action(menu)->setChecked(on);
    Action(button)->setChecked(on);
  }
}

QString HexINT(int COLVAL) {
  // The value is read as an unsigned 32-bit number, so −1 gives "FFFFFFFF"; zero gives "0".
  QString digits = QString::number(static_cast<quint32>(COLVAL), 16).toUpper();
  // The digits come out least significant first: 0x1A2B gives "B2A1".
  std::reverse(digits.begin(), digits.end());
  return digits;
}

}  // namespace orunel
