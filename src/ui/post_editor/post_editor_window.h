#pragma once
// frmMain: the Tamil post editor. The user corrects the Tamil text in Text1, typing through the
// composer of the keyboard mode (or in English while Scroll Lock is on) or clicking the on-screen
// keyboard; every close request hands the text back to the main window, asking first when it changed.
//
// The window's work is split by concern: this file's .cpp holds the load, layout, close and File New;
// post_editor_typing.cpp the key handlers of Text1 and the Scroll Lock switch; post_editor_keys.cpp the
// on-screen keys and their caption routines; post_editor_commands.cpp the menus, toolbar and commands.
#include <QMainWindow>
#include <QString>
#include <string>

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

  TamilTextEdit* Text1;
  KeyboardPanel* Frame1;
  QToolBar* tbToolBar;
  PostEditorStatusBar* sbStatusBar;

  // State of the window.
  bool TextUnchanged = true;
  bool KeyboardShown = false;
  bool FirstActivationDone = false;
  QString EngFont;
  QString TamFont;
  QString CurFont;
  // 1 English, 2 Tamil: the script of the last key typed or clicked; the find dialog reads it.
  int ScriptState = 2;
  // The character code each on-screen character key sends.
  int KeyCodes[47] = {};

  // Runs the first activation's work once per program run (Caps look from the keyboard).
  static int ActivationCount;

  // The text as TAM bytes, and setting it (the main window's Edit Tamil Text).
  std::string TamText() const;
  void SetTamText(const std::string& tamText);

  // Caption routines of the on-screen keyboard.
  void caps_on();
  void caps_off();
  void shift_on();
  void shift_off();
  bool CapsOn() const;
  bool ShiftOn() const;
  // The captions for the Caps and Shift looks as they stand.
  void RefreshCaptions();

  // Key handlers of Text1, in virtual-key codes and the shift mask (1 Shift, 2 Ctrl, 4 Alt).
  void Text1_KeyDown(int keyCode, int shift);
  void Text1_KeyUp(int keyCode);
  void Text1_KeyPress(int keyAscii);

  // On-screen key clicks.
  void Command1_Click(int index);
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command11_Click();

  // Commands.
  void mnuFileNew_Click();
  void mnuFileExit_Click();
  void Mnufonts_Click();
  void mnukeytam_Click();
  void mnukeytype_Click();
  void mnuhelpkey_Click();
  void mnuhelpabout_Click();
  void ShowHelpContents();
  void SyncFormatButtons();
  // Activation: the first activation in the program's run copies Caps Lock onto the Caps key; the
  // first after each opening shows the keyboard panel.
  void Form_Activate();

  // "Tamil Typewriter Based Keyboard - Set 'SCROLL' On for English" or the Tamil99 line.
  static QString LayoutStatusLine(bool tamil99);

  // qu: closes the program's other windows and saves the placement.
  void qu();

 signals:
  void closed();
  // Find (false) or Find & Replace (true) was asked for.
  void findRequested(bool replaceMode);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Load();
  void LayOutText(bool recomputeWidth);
  void ReadPlacement();
  void BuildCommands();
  void ConnectTyping();
  void ConnectKeys();
  void ScriptSwitch();
  void ShiftDown();
  void ShiftUp();
  void SetKeyboardLayout(bool tamil99);
  void ToggleStyle(const char* menuName, const char* buttonName, void (QFont::*set)(bool), bool fromMenu);
  void Align(Qt::Alignment alignment, const char* pressedButton);
  void OpenFind(bool replaceMode);
  bool ScrollLockOn() const;
  QAction* Action(const char* name) const;

  Session& session_;
  KeyboardState& keys_;
  PostEditorHost& host_;
  QWidget* client_;
  int text1Height_ = 0;
  bool closing_ = false;
};

// The hexadecimal digits of COLVAL, upper case and without leading zeros, in reverse order ("FF" for
// 255, "0001" for 4096).
QString HexINT(int COLVAL);

}  // namespace orunel
