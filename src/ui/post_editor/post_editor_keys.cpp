// frmMain: the on-screen keyboard's clicks. The Caps and Shift keys are steps of the keyboard value;
// the character keys type the code the value says they send.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>

#include "ui/common/session.h"
#include "ui/common/tamil_text_field.h"
#include "ui/post_editor/keyboard_panel.h"
#include "ui/post_editor/post_editor_window.h"

namespace orunel {
namespace {

// The character codes the Backspace and Enter keys type.
constexpr int kBackspaceCode = 8;
constexpr int kEnterCode = 13;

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

// A character key sends its code down the road of a typed character; a Shift set on the panel
// applies to this one key.
void PostEditorWindow::Command1_Click(int index) {
  if (index < 0 || index >= kCharacterKeyCount) return;
  const int code = keyboard_.KeyCodes()[index];
  textUnchanged_ = false;
  scriptState_ = ScrollLockOn() ? 1 : 2;
  // The layout is the one the Keyboard menu shows, whatever OTMode holds.
  session_.Keyboard().SetKeyboardMode(Action("mnukeytype")->isChecked() ? kTypewriterMode : kTamil99Mode);
  Text1->Input().TypeCharacter(code);
  ShowKeyboard(keyboard_.CharacterKeyClicked(CaptionSetInForce()));
  Text1->setFocus();
}

void PostEditorWindow::Command2_Click() {
  ShowKeyboard(keyboard_.ClickCaps(CaptionSetInForce()));
  Text1->setFocus();
}

void PostEditorWindow::Command3_Click() {
  Text1->Input().TypeCharacter(kBackspaceCode);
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
  ShowKeyboard(keyboard_.ClickShift(CaptionSetInForce()));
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
  Text1->Input().TypeCharacter(kEnterCode);
  Text1->setFocus();
}

}  // namespace orunel
