#pragma once
// FrmtransPre: the main window. English pane rtf, Tamil pane Text1, clause pane rtf2, the toolbar
// Toolbar1, the four-panel status bar, and the fields the translation engine works with. Closing it
// ends the program, once changed text was saved or let go. Its widgets are its own: other code reaches a pane
// through its accessor, tests find the widgets by their object names.
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string>

class QLabel;
class QToolBar;

namespace orunel {

class MainCommands;
class MainWindowHost;
class RichTextBox;
class Session;
class UnsavedText;
class Workbench;

class FrmtransPre : public QMainWindow {
  Q_OBJECT

 public:
  // The percentage store of the translation's progress (the bar itself is never shown).
  struct PercentStore {
    int Min = 0;
    int Max = 100;
    int Value = 0;
  };

  static constexpr double kTamilPointSize = 12.75;

  // Creating the window loads it: the dictionary is opened unless it already is.
  FrmtransPre(Session& session, Workbench& workbench);
  ~FrmtransPre() override;

  // The panes, for the window's commands, its translation host and the workbench: the English pane
  // (the text to translate), the Tamil pane (the translation) and the clause pane (the English words
  // of the constituent being translated).
  RichTextBox& EnglishPane() { return *rtf; }
  RichTextBox& TamilPane() { return *Text1; }
  RichTextBox& ClausePane() { return *rtf2; }

  // Status bar panels 1 to 4: status text, the "|" progress bar, clock, NUM.
  std::string StatusPanelText(int panel) const;
  void SetStatusPanelText(int panel, const std::string& text);
  // A message about a pane's text as it was opened or pasted (characters with no form), or what a
  // Translate run said at its end: it stands in panel 1 until the next message, and goes when the
  // English pane's text changes or another command on it begins (EndTextStatus).
  void SetTextStatus(const std::string& text);
  void EndTextStatus();

  // The translation's percentage store.
  const PercentStore& Progress() const { return ProgressBar1; }
  void SetProgressRange(int min, int max);
  void SetProgressValue(int value);

  // Set by Esc, the Abort button's key (and by closing the window); the Translate command clears it
  // as it begins and reads it after each sentence.
  bool AbortRequested() const { return abortRequested_; }
  void SetAbortRequested(bool requested) { abortRequested_ = requested; }

  // The icon frame shown at the next tick, 0 to 8.
  int IconFrameCounter() const { return iconFrame_; }

  // Opens the window maximised. Without a window manager (a bare X server) nothing maximises it, so
  // shortly after it takes the screen's room itself.
  void ShowMaximised();

  // Timer1's tick: the next frame of the window's icon.
  void Timer1_Timer();
  // The Abort button: Esc anywhere in the window presses it.
  void CommAbort_Click();
  // Translate (menu Ctrl+T, toolbar "Trans"): the English pane into the Tamil pane. Refused while a
  // translation runs.
  void MnuTrans_Click();

  // The translation engine working on this window's panes, with its context.
  std::unique_ptr<MainWindowHost> Translation;
  // The file, edit, utility and help commands (a child of the window).
  MainCommands* Commands = nullptr;
  // Whether the panes hold text changed since it was opened or saved: the title shows it, and closing
  // the window offers to save it. Owned here, so that it goes before the panes it follows.
  std::unique_ptr<UnsavedText> Unsaved;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void BuildPanes();
  void BuildStatusBar();
  void EnableOwnCommands();
  void LoadWindow();
  void LayOutPanes();
  void UpdateClock();
  void ShowNumLock(bool on);

  Session& session_;
  Workbench& workbench_;
  QWidget* paneArea_;
  RichTextBox* rtf = nullptr;    // English pane
  RichTextBox* Text1 = nullptr;  // Tamil pane
  RichTextBox* rtf2 = nullptr;   // clause pane
  QToolBar* Toolbar1 = nullptr;
  PercentStore ProgressBar1;
  bool abortRequested_ = false;
  QLabel* panels_[4];
  QTimer Timer1;
  QTimer clockTimer_;
  int iconFrame_ = 0;
  int numLockListener_ = 0;
  bool ending_ = false;
  // A close that came while a translation ran; done once the run has stopped.
  bool closeAfterRun_ = false;
  // Panel 1 holds a message set by SetTextStatus.
  bool textStatus_ = false;
};

}  // namespace orunel
