#pragma once
// Frame1: the keyboard panel of the post editor, 8310 x 2430 twips, with the 47 character keys
// Command1(0) to Command1(46) and the Tab, Caps, Shift, Ctrl, Alt, Space, Backspace and Enter keys at
// their places. It is the picture of the on-screen keyboard's value: what a click does is the window's
// (post_editor_keys.cpp).
#include <QFrame>
#include <array>

#include "tamil/on_screen_keyboard.h"
#include "ui/post_editor/keyboard_panel_tables.h"
#include "ui/post_editor/panel_key.h"

namespace orunel {

class KeyboardPanel : public QFrame {
  Q_OBJECT

 public:
  explicit KeyboardPanel(QWidget* parent);

  std::array<PanelKey*, kCharacterKeyCount> Command1{};
  PanelKey* Command2;                   // Caps
  PanelKey* Command3;                   // Backspace
  PanelKey* Command5;                   // Space
  PanelKey* Command7;                   // Tab
  PanelKey* Command11;                  // Enter
  std::array<PanelKey*, 2> Command4{};  // Ctrl
  std::array<PanelKey*, 2> Command6{};  // Shift
  std::array<PanelKey*, 2> Command8{};  // Alt

  // Draws the keyboard's state: the captions of the keys a step gave again, the Caps and Shift looks.
  void ShowKeyboard(const OnScreenKeyboard& keyboard, const CharacterKeys& given);

  // Shows a caption of a set on character key n: TAM bytes in the key's face, English as the
  // Windows-1252 characters; a Typewriter picture on keys 10 and 11.
  void ShowCaption(int key, const KeyCaption& caption, CaptionSet set);

  // The face of every character key (size and weight stay).
  void SetCharacterKeyFace(const QString& face);

  // Enter shows the pressed picture (Imgdown) or the released one (Imgup).
  void ShowEnterPressed(bool pressed);
  bool EnterShowsPressed() const { return enterPressed_; }

 private:
  PanelKey* AddControlKey(const ControlKeyPlace& place);
  bool enterPressed_ = false;
};

}  // namespace orunel
