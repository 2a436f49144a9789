// frmMain: the on-screen keyboard's clicks and the caption routines that give every character key its
// code (KeyCodes) and caption for the layout, the Caps and Shift looks and Scroll Lock.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <optional>

#include "ui/common/keyboard_state.h"
#include "ui/common/session.h"
#include "ui/common/tamil_text_field.h"
#include "ui/common/virtual_keys.h"
#include "ui/post_editor/keyboard_panel.h"
#include "ui/post_editor/post_editor_window.h"

namespace orunel {
namespace {

enum class KeyGroup { Letters, Others };

// The caption set in force: English while Scroll Lock is on, else the layout of OTMode. Mode 2 (a
// phonetic arrangement nothing selects) shows the English letters its keys are named by.
std::optional<CaptionSet> CaptionSetFor(bool scrollLockOn, int OTMode) {
  if (scrollLockOn) return CaptionSet::English;
  switch (OTMode) {
    case kTypewriterMode:
      return CaptionSet::TamilTypewriter;
    case kTamil99Mode:
      return CaptionSet::Tamil99;
    case 2:
      return CaptionSet::English;
    default:
      return std::nullopt;  // the captions stay as they are
  }
}

void SendModifierKey(QWidget* target, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

}  // namespace

void PostEditorWindow::ConnectKeys() {
  for (int n = 0; n < kCharacterKeyCount; ++n)
    connect(Frame1->Command1[n], &QAbstractButton::clicked, this, [this, n] { Command1_Click(n); });
  connect(Frame1->Command2, &QAbstractButton::clicked, this, &PostEditorWindow::Command2_Click);
  connect(Frame1->Command3, &QAbstractButton::clicked, this, &PostEditorWindow::Command3_Click);
  connect(Frame1->Command5, &QAbstractButton::clicked, this, &PostEditorWindow::Command5_Click);
  connect(Frame1->Command7, &QAbstractButton::clicked, this, &PostEditorWindow::Command7_Click);
  connect(Frame1->Command11, &QAbstractButton::clicked, this, &PostEditorWindow::Command11_Click);
  for (int i = 0; i < 2; ++i) {
    connect(Frame1->Command4[i], &QAbstractButton::clicked, this, &PostEditorWindow::Command4_Click);
    connect(Frame1->Command6[i], &QAbstractButton::clicked, this, &PostEditorWindow::Command6_Click);
    connect(Frame1->Command8[i], &QAbstractButton::clicked, this, &PostEditorWindow::Command8_Click);
  }
}

bool PostEditorWindow::CapsOn() const {
  return Frame1->Command2->LooksPressed();
}

bool PostEditorWindow::ShiftOn() const {
  return Frame1->Command6[0]->LooksPressed();
}

void PostEditorWindow::RefreshCaptions() {
  if (CapsOn()) {
    caps_on();
  } else {
    caps_off();
  }
  if (ShiftOn()) {
    shift_on();
  } else {
    shift_off();
  }
}

// One caption routine: the codes of its keys, then their captions in the set in force.
static void ApplyCaptions(PostEditorWindow& window, KeyboardPanel& panel, bool scrollLockOn, int OTMode,
                          KeyGroup group, bool upperOrShifted) {
  const std::optional<CaptionSet> set = CaptionSetFor(scrollLockOn, OTMode);
  for (int key = 0; key < kCharacterKeyCount; ++key) {
    if (IsLetterKey(key) != (group == KeyGroup::Letters)) continue;
    window.KeyCodes[key] = KeyCodeOf(key, upperOrShifted);
    if (set) panel.ShowCaption(key, KeyCaptionOf(key, *set, upperOrShifted), *set);
  }
}

void PostEditorWindow::caps_on() {
  ApplyCaptions(*this, *Frame1, ScrollLockOn(), session_.Keyboard().OTMode, KeyGroup::Letters, true);
}

void PostEditorWindow::caps_off() {
  ApplyCaptions(*this, *Frame1, ScrollLockOn(), session_.Keyboard().OTMode, KeyGroup::Letters, false);
}

void PostEditorWindow::shift_on() {
  ApplyCaptions(*this, *Frame1, ScrollLockOn(), session_.Keyboard().OTMode, KeyGroup::Others, true);
}

void PostEditorWindow::shift_off() {
  ApplyCaptions(*this, *Frame1, ScrollLockOn(), session_.Keyboard().OTMode, KeyGroup::Others, false);
}

// A character key sends its code down the road of a typed character; a Shift set on the panel
// applies to this one key.
void PostEditorWindow::Command1_Click(int index) {
  if (index < 0 || index >= kCharacterKeyCount) return;
  const int code = KeyCodes[index];
  TextUnchanged = false;
  ScriptState = ScrollLockOn() ? 1 : 2;
  // The layout is the one the Keyboard menu shows, whatever OTMode holds.
  session_.Keyboard().SetKeyboardMode(Action("mnukeytype")->isChecked() ? kTypewriterMode : kTamil99Mode);
  Text1->Input().TypeCharacter(code);
  if (ShiftOn()) {
    shift_off();
    ShiftUp();
  }
  Text1->setFocus();
}

void PostEditorWindow::Command2_Click() {
  if (ShiftOn()) {
    shift_off();
    ShiftUp();
  }
  if (!CapsOn()) {
    caps_on();
    Frame1->Command2->SetLooksPressed(true);
  } else {
    caps_off();
    Frame1->Command2->SetLooksPressed(false);
  }
  Text1->setFocus();
}

void PostEditorWindow::Command3_Click() {
  Text1->Input().TypeCharacter(8);
  Text1->setFocus();
}

void PostEditorWindow::Command4_Click() {
  SendModifierKey(Text1, Qt::Key_Control);
  Text1->setFocus();
}

// Space and Tab go in as they are: no composer, no end of the composition, no change of TextUnchanged.
void PostEditorWindow::Command5_Click() {
  Text1->setFocus();
  QTextCursor cursor = Text1->textCursor();
  cursor.insertText(QStringLiteral(" "));
  Text1->setTextCursor(cursor);
}

void PostEditorWindow::Command6_Click() {
  if (!Frame1->Command6[0]->LooksPressed()) {
    ShiftDown();
  } else {
    ShiftUp();
  }
  Text1->setFocus();
}

void PostEditorWindow::Command7_Click() {
  QTextCursor cursor = Text1->textCursor();
  cursor.insertText(QStringLiteral("\t"));
  Text1->setTextCursor(cursor);
  Text1->setFocus();
}

void PostEditorWindow::Command8_Click() {
  SendModifierKey(Text1, Qt::Key_Alt);
  Text1->setFocus();
}

void PostEditorWindow::Command11_Click() {
  Text1->Input().TypeCharacter(13);
  Text1->setFocus();
}

}  // namespace orunel
