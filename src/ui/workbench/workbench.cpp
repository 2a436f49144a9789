#include "ui/workbench/workbench.h"

#include <QApplication>
#include <QCoreApplication>

#include "ui/common/access_keys.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/window_order.h"
#include "ui/workbench/frm_dev.h"
#include "ui/workbench/frm_modifier.h"
#include "ui/workbench/frm_splash.h"
#include "ui/workbench/frmtrans_pre.h"

namespace orunel {
namespace {

void CloseEveryWindowAndQuit() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->hide();
  // quit() leaves every event loop, also a modal window's and a translation's pending-events loop.
  QCoreApplication::quit();
}

}  // namespace

Workbench::Workbench(Session& session) : EndProgram(CloseEveryWindowAndQuit), session_(session) {
  TrackWindowOrder();  // a window that closes gives the keys back to the one under it
  KeepAccessKeysOutOfTextBoxes();
}

// The windows delete themselves when they close (the screens by deleteLater, the main window by
// WA_DeleteOnClose); what is still there when the program ends goes here.
Workbench::~Workbench() {
  delete credits_.data();
  delete splash_.data();
  delete mainWindow_.data();
}

FrmtransPre* Workbench::MainWindow() const {
  return mainWindow_;
}

FrmSplash* Workbench::Splash() const {
  return splash_;
}

FrmDev* Workbench::CreditsScreen() const {
  return credits_;
}

FrmSplash* Workbench::StartUp() {
  splash_ = new FrmSplash(*this, nullptr);
  splash_->show();
  return splash_;
}

FrmtransPre* Workbench::ShowMainWindow() {
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal->isVisible()) return mainWindow_;
  if (!mainWindow_) {
    mainWindow_ = new FrmtransPre(session_, *this);
    mainWindow_->ShowMaximised();
    // A settings file that could not be read as it stood is named once, with what was done about it.
    if (const std::string note = session_.Settings().TakeOpeningNote(session_.AppName()); !note.empty())
      MessageBox::Show(mainWindow_, note, MessageBox::Buttons::Ok, MessageBox::kTitle,
                       MessageBox::Icon::Warning);
    return mainWindow_;
  }
  mainWindow_->show();
  return mainWindow_;
}

void Workbench::ActivateMainWindow() {
  if (!mainWindow_ || !mainWindow_->isVisible()) return;
  mainWindow_->raise();
  mainWindow_->activateWindow();
  mainWindow_->EnglishPane().setFocus(Qt::ActiveWindowFocusReason);
}

void Workbench::About(QWidget* owner) {
  session_.AboutMode = true;
  auto* splash = new FrmSplash(*this, owner);
  splash_ = splash;
  splash->exec();
  session_.AboutMode = false;
}

FrmDev* Workbench::Credits(QWidget* owner) {
  if (credits_ && !credits_->Closed()) {
    credits_->raise();
    credits_->activateWindow();
    return credits_;
  }
  credits_ = new FrmDev(*this, owner);
  credits_->show();
  return credits_;
}

FrmModifier* Workbench::Modifier(QWidget* owner, CaseSuffixJoin join) {
  const bool loading = !modifier_;
  FrmModifier* window = ShowFrmModifier(modifier_, session_.Keyboard(), std::move(join), owner);
  if (loading) window->UseKeyboardModeSetting(session_.Settings(), session_.AppName());
  return window;
}

void Workbench::CreditsModal(QWidget* owner) {
  if (credits_ && !credits_->Closed()) {
    credits_->raise();
    credits_->activateWindow();
    return;
  }
  auto* credits = new FrmDev(*this, owner);
  credits_ = credits;
  credits->exec();
}

}  // namespace orunel
