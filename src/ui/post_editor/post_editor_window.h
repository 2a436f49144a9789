#pragma once
// frmMain: the Tamil post editor. The user corrects the Tamil text in Text1, typing through the
// composer of the keyboard mode (or in English while Scroll Lock is on) or clicking the on-screen
// keyboard; every close request hands the text back to the main window, asking first when it changed.
// Scroll Lock switches what the next keys type, never what is shown: English goes in as runs of its
// own, in the English face, and stays English in the text handed back.
//
// The on-screen keyboard's state (Caps, Shift, the key codes and captions) is a value of its own
// (tamil/on_screen_keyboard.h); the panel Frame1 is its picture. The window's work is split by
// concern, each file leaning only on this one's: the .cpp holds the load, layout, close, File New and
// the keyboard's shell; post_editor_typing.cpp the key handlers of Text1 and the Scroll Lock switch;
// post_editor_keys.cpp the on-screen keys; post_editor_commands.cpp the menus, toolbar and commands.
#include <QMainWindow>
#include <QString>
#include <string>

#include "tamil/on_screen_keyboard.h"
#include "tamil/script_text.h"

namespace orunel {

class KeyboardPanel;
class KeyboardState;
class PostEditorHost;
class PostEditorStatusBar;
class Session;
class TamilTextEdit;

class PostEditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Orunel Post Editor Untitled";
  static constexpr const char* kExitQuestion = "Do you wish to Exit and Update the Content?";
  static constexpr const char* kClearQuestion = "Do you want to clear the Translated Text ?";

  // Creating the window loads it (Load below); keys reads the lock keys.
  PostEditorWindow(Session& session, KeyboardState& keys, PostEditorHost& host, QWidget* parent = nullptr);
  ~PostEditorWindow() override;

  // The text as TAM bytes, and setting it (the main window's Edit Tamil Text).
  std::string TamText() const;
  void SetTamText(const std::string& tamText);
  // The text with its English runs, and setting it.
  ScriptText Runs() const;
  void SetRuns(const ScriptText& text);

  // The window's state as it stands.
  bool TextUnchanged() const { return textUnchanged_; }
  bool KeyboardShown() const { return keyboardShown_; }
  // 1 English, 2 Tamil: the script of the last key typed or clicked.
  int ScriptState() const { return scriptState_; }
  // The face the next keys type in: the Tamil face, or the English one while Scroll Lock is on.
  const QString& CurFont() const { return curFont_; }
  const OnScreenKeyboard& Keyboard() const { return keyboard_; }

  // Commands without a menu item.
  void ShowHelpContents();
  void SyncFormatButtons();

  // "Tamil Typewriter Based Keyboard - Set 'SCROLL' On for English" or the Tamil99 line.
  static QString LayoutStatusLine(bool tamil99);
  // What the status bar says of a paste that left count characters out.
  static QString PasteLeftOutText(int count);

 signals:
  void closed();
  // Find (false) or Find & Replace (true) was asked for.
  void findRequested(bool replaceMode);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // post_editor_window.cpp
  void Load();
  void ReadPlacement();
  void LayOutText(bool recomputeWidth);
  void qu();  // closes the program's other windows and saves the placement
  void mnuFileNew_Click();
  void mnuFileExit_Click();
  // Activation: the first activation in the program's run copies Caps Lock onto the Caps key; the
  // first after each opening shows the keyboard panel.
  void Form_Activate();
  bool ScrollLockOn() const;
  // The on-screen keyboard's shell: the caption set a step works in, and drawing what a step gave.
  std::optional<CaptionSet> CaptionSetInForce() const;
  void ShowKeyboard(const CharacterKeys& given);
  QAction* Action(const char* name) const;

  // post_editor_typing.cpp: Text1's keys, in virtual-key codes and the shift mask (1 Shift, 2 Ctrl, 4 Alt).
  void ConnectTyping();
  void Text1_KeyDown(int keyCode, int shift);
  void Text1_KeyUp(int keyCode);
  void Text1_KeyPress(int keyAscii);
  void ScriptSwitch();
  // Typed text takes the face of the script in force; the text already there keeps its own.
  void ApplyTypingScript(bool english);

  // post_editor_keys.cpp: the on-screen keys.
  void ConnectKeys();
  void Command1_Click(int index);  // a character key: types the code it sends now
  void Command2_Click();           // Caps: turns the panel's Caps
  void Command3_Click();           // Backspace: types the backspace code
  void Command4_Click();           // Ctrl: sends a Ctrl press and release to Text1
  void Command5_Click();           // Space: inserts a blank as it is
  void Command6_Click();           // Shift: down when up, up when down
  void Command7_Click();           // Tab: inserts a tab as it is
  void Command8_Click();           // Alt: sends an Alt press and release to Text1
  void Command11_Click();          // Enter: types the enter code

  // post_editor_commands.cpp
  void BuildCommands();
  void Mnufonts_Click();
  void mnukeytam_Click();
  void mnukeytype_Click();
  void SetKeyboardLayout(bool tamil99);
  void mnuhelpkey_Click();
  void mnuhelpabout_Click();
  void ToggleStyle(const char* menuName, const char* buttonName, void (QFont::*set)(bool), bool fromMenu);
  void Align(Qt::Alignment alignment, const char* pressedButton);
  void OpenFind(bool replaceMode);

  Session& session_;
  KeyboardState& keys_;
  PostEditorHost& host_;
  OnScreenKeyboard keyboard_;

  TamilTextEdit* Text1 = nullptr;
  KeyboardPanel* Frame1 = nullptr;
  QToolBar* tbToolBar = nullptr;
  PostEditorStatusBar* sbStatusBar = nullptr;
  QWidget* client_ = nullptr;

  bool textUnchanged_ = true;
  bool keyboardShown_ = false;
  bool firstActivationDone_ = false;
  int scriptState_ = 2;
  bool typesEnglish_ = false;
  QString engFont_;
  QString tamFont_;
  QString curFont_;
  int text1Height_ = 0;
};

// The hexadecimal digits of COLVAL, upper case and without leading zeros, in reverse order ("FF" for
// 255, "0001" for 4096).
QString HexINT(int COLVAL);

}  // namespace orunel
