#include "ui/common/window_order.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace orunel {
namespace {

constexpr const char* kOpenedAt = "orunelOpenedAt";

// Menus, tool tips and the like come and go without ever holding the keys.
bool TakesTheFocus(const QWidget& window) {
  switch (window.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
      return false;
    default:
      break;
  }
  return !window.testAttribute(Qt::WA_ShowWithoutActivating) &&
         !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) && !window.isMinimized();
}

// Activates the window under once the events of the closing window have run (a window closed in a
// handler may be shown again, or another shown, before control returns to the event loop).
void ActivateUnderWhenIdle(QObject& context) {
  QTimer::singleShot(0, &context, [] {
    const QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return;
    if (QWidget* under = WindowToActivate()) under->activateWindow();
  });
}

class WindowOrderTracker : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    if (type == QEvent::Show && !widget->property(kOpenedAt).isValid())
      widget->setProperty(kOpenedAt, QVariant::fromValue<qlonglong>(++counter_));
    if (type == QEvent::Hide && TakesTheFocus(*widget)) ActivateUnderWhenIdle(*this);
    return false;
  }

 private:
  qlonglong counter_ = 0;
};

}  // namespace

void TrackWindowOrder() {
  static WindowOrderTracker* tracker = nullptr;
  if (tracker || !qApp) return;
  tracker = new WindowOrderTracker;
  tracker->setParent(qApp);
  qApp->installEventFilter(tracker);
}

std::vector<QWidget*> OpenWindowsNewestFirst() {
  std::vector<QWidget*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) windows.push_back(widget);
  std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
    return a->property(kOpenedAt).toLongLong() > b->property(kOpenedAt).toLongLong();
  });
  return windows;
}

QWidget* WindowToActivate() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  for (QWidget* window : OpenWindowsNewestFirst())
    if (TakesTheFocus(*window)) return window;
  return nullptr;
}

}  // namespace orunel
