#include "ui/common/progress_window.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "ui/common/message_box.h"
#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

// Often enough that Esc is answered at once, rarely enough that the task is not spent redrawing.
constexpr qint64 kEventIntervalMs = 50;
// The bar counts in steps of this many: work units may exceed what an int holds.
constexpr int kBarSteps = 1000;

}  // namespace

// The window itself; a QDialog answers Esc and its close button with reject().
class ProgressWindow::Window final : public QDialog {
 public:
  Window(QWidget* parent, const std::string& caption, std::function<void()> stop) : QDialog(parent) {
    setObjectName("ProgressWindow");
    setWindowTitle(QString::fromLatin1(MessageBox::kTitle));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(BytesToQString(caption), this);
    label->setObjectName("Caption");
    layout->addWidget(label);
    bar = new QProgressBar(this);
    bar->setObjectName("Bar");
    bar->setRange(0, kBarSteps);
    layout->addWidget(bar);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Cancel");
    layout->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, std::move(stop));
  }

  QProgressBar* bar = nullptr;
};

ProgressWindow::ProgressWindow(QWidget* parent, const std::string& caption, long long total, int showAfterMs)
    : parent_(parent), caption_(caption), total_(std::max(1LL, total)), showAfterMs_(showAfterMs) {
  sinceStart_.start();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::Close() {
  window_.reset();
  closed_ = true;
}

bool ProgressWindow::Advance(long long done) {
  if (stopped_) return false;
  if (closed_) return true;
  if (!window_) {
    if (sinceStart_.elapsed() < showAfterMs_) return true;
    window_ = std::make_unique<Window>(parent_, caption_, [this] { stopped_ = true; });
    window_->show();
  } else if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventIntervalMs) {
    return true;
  }
  const long long clamped = std::clamp(done, 0LL, total_);
  window_->bar->setValue(static_cast<int>(clamped * kBarSteps / total_));
  QCoreApplication::processEvents();
  sinceEvents_.start();
  return !stopped_;
}

}  // namespace orunel
