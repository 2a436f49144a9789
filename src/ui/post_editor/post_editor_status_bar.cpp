/*
 * Builds the editor's status bar from a fixed table of six panels: the first stretches and takes
 * the layout line, the other five sit permanently at the right, centred. A one-second timer calls
 * Refresh, which writes the locale's short date and time into panels 2 and 3 and enables panels 4
 * to 6 from the lock keys' state, so a disabled panel shows a lock that is off.
 */
#include "ui/post_editor/post_editor_status_bar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

#include "ui/common/keyboard_state.h"
#include "ui/common/virtual_keys.h"

namespace orunel {
namespace {

struct PanelSpec {
  const char* name;
  const char* text;
  // A floor only; 0 leaves the first panel to its text and its stretch.
  int minimumWidth;  // pixels
};

constexpr std::array<PanelSpec, 6> kPanels{{
    {"Panel1", "Tamil Typewriter Based Keyboard - Set 'SCROLL' On for English", 0},
    {"Panel2", "", 80},
    {"Panel3", "", 70},
    {"Panel4", "NUM", 40},
    {"Panel5", "SCRL", 40},
    {"Panel6", "CAPS", 40},
}};

// In the order of panels 4, 5 and 6.
constexpr std::array<int, 3> kIndicatorKeys{vk::NumLock, vk::ScrollLock, vk::CapsLock};

// A panel at least as wide as its design, and wider where its text needs it in the font in use.
class StatusPanel final : public QLabel {
 public:
  StatusPanel(const QString& text, int designWidth, QWidget* parent)
      : QLabel(text, parent), designWidth_(designWidth) {}
  QSize minimumSizeHint() const override {
    // Takes the larger width, so a long text in a large font still fits past the design width.
    return QLabel::minimumSizeHint().expandedTo(QSize(designWidth_, 0));
  }
  QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(QSize(designWidth_, 0)); }

 private:
  int designWidth_;
};

}  // namespace

PostEditorStatusBar::PostEditorStatusBar(const KeyboardState& keys, QWidget* parent)
    : QStatusBar(parent), keys_(keys) {
  setObjectName("sbStatusBar");
  setSizeGripEnabled(true);
  for (int i = 0; i < 6; ++i) {
    auto* panel = new StatusPanel(QString::fromLatin1(kPanels[i].text), kPanels[i].minimumWidth, this);
    panel->setObjectName(QString::fromLatin1(kPanels[i].name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (i == 0) {
      // Stretch 1 gives this panel all the width the permanent panels leave.
      addWidget(panel, 1);
    } else {
      panel->setAlignment(Qt::AlignCenter);
      addPermanentWidget(panel);
    }
    panels_[i] = panel;
  }
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &PostEditorStatusBar::Refresh);
  timer_.start();
  Refresh();
}

QString PostEditorStatusBar::PanelText(int panel) const {
  // Panels are numbered from 1 here; a number outside 1 to 6 gives an empty string.
  return panel >= 1 && panel <= 6 ? panels_[panel - 1]->text() : QString();
}

void PostEditorStatusBar::SetPanelText(int panel, const QString& text) {
  if (panel >= 1 && panel <= 6) panels_[panel - 1]->setText(text);
}

bool PostEditorStatusBar::IndicatorOn(int panel) const {
  // Reads the enabled flag, so it reports what the last Refresh saw.
  return panel >= 4 && panel <= 6 && panels_[panel - 1]->isEnabled();
}

void PostEditorStatusBar::Refresh() {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale;
  panels_[1]->setText(locale.toString(now.date(), QLocale::ShortFormat));
  panels_[2]->setText(locale.toString(now.time(), QLocale::ShortFormat));
  // Only the low bit of each key's state decides its indicator.
  for (int i = 0; i < 3; ++i) panels_[3 + i]->setEnabled((keys_.GetKeyState(kIndicatorKeys[i]) & 1) != 0);
}

}  // namespace orunel
