#pragma once
// The workbench's windows by name: each is a single instance, created on first use and gone when it
// closes. This is also where the program's start-up order lives.
#include <QPointer>
#include <functional>

#include "ui/workbench/frm_modifier.h"

class QWidget;

namespace orunel {

class Session;
class FrmtransPre;
class FrmSplash;
class FrmDev;
class FrmModifier;

class Workbench {
 public:
  explicit Workbench(Session& session);
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  Session& GetSession() { return session_; }

  // Start-up: the splash screen, modeless, as the first and only window. It shows the main window
  // when the user dismisses it.
  FrmSplash* StartUp();

  // Shows the main window modeless, creating (and so loading) it on first use; nothing visible
  // changes when it is already shown. Skipped while another window is modal. Returns the window.
  FrmtransPre* ShowMainWindow();

  // Brings the main window (when there is one) to the front as the active window, with the keyboard
  // focus in the English pane: after a start-up screen closes, typing and Ctrl+T go there even when no
  // window manager activates the window.
  void ActivateMainWindow();

  // About: the splash screen shown modally in About mode; the main window is not shown again.
  void About(QWidget* owner);
  // Credits: the credits screen, modeless; when it is already open it comes to the front.
  FrmDev* Credits(QWidget* owner);
  // The credits screen shown modally over owner (the post editor's About).
  void CreditsModal(QWidget* owner);
  // Check Modifier: the suffix-joining test window, modeless and single; join makes its joins (the
  // main window's, through the translation context, as the translator's are made).
  FrmModifier* Modifier(QWidget* owner, CaseSuffixJoin join);

  // The windows that exist now, or null.
  FrmtransPre* MainWindow() const;
  FrmSplash* Splash() const;
  FrmDev* CreditsScreen() const;

  // What closing the main window does: every other window closes and the program ends. Tests
  // replace it to keep their application running.
  std::function<void()> EndProgram;

 private:
  Session& session_;
  QPointer<FrmtransPre> mainWindow_;
  QPointer<FrmSplash> splash_;
  QPointer<FrmDev> credits_;
  QPointer<FrmModifier> modifier_;
};

}  // namespace orunel
