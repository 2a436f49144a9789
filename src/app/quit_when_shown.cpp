#include "app/quit_when_shown.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/workbench.h"

namespace orunel {
namespace {

// Watches the application's windows for the main window's first exposure. The exposure paints the
// window before the queued end runs; the end skips the orderly shutdown (closing windows and the
// dictionary), which is no part of start-up.
class MainWindowExposure final : public QObject {
 public:
  MainWindowExposure(Workbench& workbench, QObject* parent) : QObject(parent), workbench_(workbench) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || quitting_) return false;
    const FrmtransPre* main = workbench_.MainWindow();
    const auto* window = qobject_cast<QWindow*>(watched);
    if (main && window && window == main->windowHandle() && window->isExposed()) {
      quitting_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), [] { std::_Exit(0); });
    }
    return false;
  }

 private:
  Workbench& workbench_;
  bool quitting_ = false;
};

}  // namespace

void QuitWhenMainWindowShown(Workbench& workbench, QDialog& splash) {
  if (qEnvironmentVariableIsEmpty(kQuitWhenShownVariable)) return;
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new MainWindowExposure(workbench, app));  // owned by the application
  QTimer::singleShot(0, &splash, [&splash] { splash.done(QDialog::Accepted); });
}

}  // namespace orunel
