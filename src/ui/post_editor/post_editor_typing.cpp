// frmMain: the key handlers of Text1 and the Scroll Lock switch. The composing itself is the Tamil
// text field's (it goes by Text1's face); these handlers keep the window's flags, give the on-screen
// keys their pressed look, take Shift and Caps Lock to the keyboard value, and change the font size.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "ui/common/height_bound.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/script_runs_qt.h"
#include "ui/common/session.h"
#include "ui/common/tamil_text_field.h"
#include "ui/common/virtual_keys.h"
#include "ui/post_editor/keyboard_panel.h"
#include "ui/post_editor/post_editor_status_bar.h"
#include "ui/post_editor/post_editor_window.h"

namespace orunel {
namespace {

constexpr int kSmallestSize = 1;
constexpr int kLargestSize = 400;

bool IsCharacterKey(int k) {
  return (k >= 48 && k <= 57) || (k >= 65 && k <= 90) || (k >= 186 && k <= 192) || (k >= 219 && k <= 222);
}

// Lets the window's menu shortcuts (Ctrl+V, Ctrl+B, ...) reach their commands instead of the text box
// taking them as its own editing keys: a pasted text must not count as typed.
class MenuShortcutsFirst : public QObject {
 public:
  MenuShortcutsFirst(QMainWindow& window, QObject* parent) : QObject(parent), window_(window) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : window_.findChildren<QAction*>())
      if (action->isEnabled() && action->isVisible() && !action->shortcut().isEmpty() &&
          action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
        return true;  // not accepted: the shortcut goes to the action
    return false;
  }

 private:
  QMainWindow& window_;
};

}  // namespace

void PostEditorWindow::ConnectTyping() {
  Text1->installEventFilter(new MenuShortcutsFirst(*this, this));
  TamilInput& input = Text1->Input();
  connect(&input, &TamilInput::keyDown, this, [this](QKeyEvent* event) {
    const int k = VirtualKeyFromQtKey(event->key());
    keys_.KeyPressed(k, event->isAutoRepeat());
    Text1_KeyDown(k, ShiftMask(event->modifiers()));
  });
  connect(&input, &TamilInput::keyUp, this, [this](QKeyEvent* event) {
    if (event->isAutoRepeat()) return;  // a held key repeats its key-down only
    const int k = VirtualKeyFromQtKey(event->key());
    keys_.KeyReleased(k);
    Text1_KeyUp(k);
  });
  connect(&input, &TamilInput::keyCharacter, this, &PostEditorWindow::Text1_KeyPress);
  // A paste that left characters out says how many, over the panels, until the next key.
  connect(&input, &TamilInput::pasteLeftOut, this,
          [this](int count) { sbStatusBar->showMessage(PasteLeftOutText(count)); });
  connect(&input, &TamilInput::keyDown, sbStatusBar, &QStatusBar::clearMessage);
}

QString PostEditorWindow::PasteLeftOutText(int count) {
  if (count == 1) return QStringLiteral("1 pasted character has no form here and was left out");
  return QStringLiteral("%1 pasted characters have no form here and were left out").arg(count);
}

void PostEditorWindow::Text1_KeyPress(int) {
  textUnchanged_ = false;
  scriptState_ = ScrollLockOn() ? 1 : 2;
}

void PostEditorWindow::Text1_KeyDown(int k, int shift) {
  if (shift == 3 && (k == vk::Period || k == vk::Comma)) {
    QFont font = Text1->font();
    const int size = font.pointSize() + (k == vk::Period ? 1 : -1);
    if (size >= kSmallestSize && size <= kLargestSize) {
      font.setPointSize(size);
      SetFontWithinBound(*Text1, font, this);
    }
  }
  switch (k) {
    case vk::Space:
      Frame1->Command5->SetLooksPressed(true);
      return;
    case vk::Shift:
      ShowKeyboard(keyboard_.ShiftDown(CaptionSetInForce()));
      return;
    case vk::Control:
      for (PanelKey* key : Frame1->Command4) key->SetLooksPressed(true);
      return;
    case vk::Alt:
      for (PanelKey* key : Frame1->Command8) key->SetLooksPressed(true);
      return;
    case vk::CapsLock:  // as the panel's Caps key
      ShowKeyboard(keyboard_.ClickCaps(CaptionSetInForce()));
      Text1->setFocus();
      return;
    case vk::Backspace:
      Frame1->Command3->SetLooksPressed(true);
      return;
    case vk::Enter:
      Frame1->ShowEnterPressed(true);
      return;
    default:
      break;
  }
  if (!IsCharacterKey(k)) return;
  Frame1->Command1[session_.Keyboard().Layouts.OnScreenKeyIndex(k)]->SetLooksPressed(true);
  PanelKey* left = Frame1->Command1[10];
  PanelKey* right = Frame1->Command1[11];
  if (k == 219 && !left->GlyphPicturePressed() && left->GlyphPictureKind() != KeyPicture::HookStroke &&
      left->GlyphPictureKind() != KeyPicture::None)
    left->SetGlyphPicture(left->GlyphPictureKind(), true);
  if (k == 221 && right->GlyphPictureKind() == KeyPicture::HookStroke && !right->GlyphPicturePressed())
    right->SetGlyphPicture(KeyPicture::HookStroke, true);
}

void PostEditorWindow::Text1_KeyUp(int k) {
  switch (k) {
    case vk::Space:
      Frame1->Command5->SetLooksPressed(false);
      return;
    case vk::ScrollLock:
      ScriptSwitch();
      return;
    case vk::Shift:
      ShowKeyboard(keyboard_.ShiftUp(CaptionSetInForce()));
      return;
    case vk::Backspace:
      Frame1->Command3->SetLooksPressed(false);
      return;
    case vk::Enter:
      Frame1->ShowEnterPressed(false);
      return;
    case vk::Control:
      for (PanelKey* key : Frame1->Command4) key->SetLooksPressed(false);
      return;
    case vk::Alt:
      for (PanelKey* key : Frame1->Command8) key->SetLooksPressed(false);
      return;
    default:
      break;
  }
  // Only a key of the panel is released: a function key, Escape, an arrow or Caps Lock has none, and
  // must not release key 0 (Q), which may still be held.
  if (!IsCharacterKey(k)) return;
  Frame1->Command1[session_.Keyboard().Layouts.OnScreenKeyIndex(k)]->SetLooksPressed(false);
  PanelKey* left = Frame1->Command1[10];
  PanelKey* right = Frame1->Command1[11];
  if (k == 219 && left->GlyphPicturePressed()) left->SetGlyphPicture(left->GlyphPictureKind(), false);
  if (k == 221 && right->GlyphPictureKind() == KeyPicture::HookStroke && right->GlyphPicturePressed())
    right->SetGlyphPicture(KeyPicture::HookStroke, false);
}

// On the key-up of Scroll Lock: the next keys type in the face of the new script, the keys show one
// of the two fixed faces; the text already typed keeps its script and face.
void PostEditorWindow::ScriptSwitch() {
  const bool english = ScrollLockOn();
  Frame1->SetCharacterKeyFace(english ? QStringLiteral("ARIAL") : QStringLiteral("TAM-Vazhan"));
  ApplyTypingScript(english);
  ShowKeyboard(keyboard_.ShiftUp(CaptionSetInForce()));
}

void PostEditorWindow::ApplyTypingScript(bool english) {
  typesEnglish_ = english;
  curFont_ = english ? engFont_ : tamFont_;
  Text1->SetEnglishRunFace(engFont_);
  // Tamil takes the box's own font, so that the Font command and the styles reach all of it.
  Text1->Input().SetTypingFormat(english ? EnglishRunFormat(engFont_) : QTextCharFormat());
}

}  // namespace orunel
