#include "ui/common/window_order.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace orunel {
namespace {

constexpr const char* kOpenedAt = "orunelOpenedAt";

class WindowOrderTracker : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow() && !widget->property(kOpenedAt).isValid())
      widget->setProperty(kOpenedAt, QVariant::fromValue<qlonglong>(++counter_));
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

}  // namespace orunel
