#include "ui/common/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <optional>
#include <utility>

namespace orunel {
namespace {

class LazyIconEngine final : public QIconEngine {
 public:
  explicit LazyIconEngine(std::function<QIcon()> paint) : paint_(std::move(paint)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Painted().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Painted().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Painted().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Painted().availableSizes(mode, state);
  }
  // Asked before anything is drawn (by Qt as much as by the program): not a reason to paint.
  bool isNull() override { return false; }
  // Qt's engine interface hands out a new engine that the copy owns.
  QIconEngine* clone() const override { return std::make_unique<LazyIconEngine>(paint_).release(); }

 private:
  const QIcon& Painted() {
    if (!painted_) painted_ = paint_();
    return *painted_;
  }

  std::function<QIcon()> paint_;
  std::optional<QIcon> painted_;
};

}  // namespace

QIcon LazyIcon(std::function<QIcon()> paint) {
  return QIcon(std::make_unique<LazyIconEngine>(std::move(paint)).release());  // the icon owns its engine
}

}  // namespace orunel
