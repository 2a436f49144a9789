#pragma once
// sbStatusBar: the post editor's six panels. The first holds the keyboard layout line; the date and
// time, and the NUM, SCRL and CAPS indicators, keep themselves current (once a second), the
// indicators following the program's keyboard state: shown dimmed while their lock is off.
#include <QStatusBar>
#include <QTimer>
#include <array>

class QLabel;

namespace orunel {

class KeyboardState;

class PostEditorStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  PostEditorStatusBar(const KeyboardState& keys, QWidget* parent);

  QString PanelText(int panel) const;  // 1 to 6
  void SetPanelText(int panel, const QString& text);
  // True while the indicator panel (4 NUM, 5 SCRL, 6 CAPS) shows its lock on.
  bool IndicatorOn(int panel) const;

  // Reads the clock and the lock keys now.
  void Refresh();

 private:
  const KeyboardState& keys_;
  std::array<QLabel*, 6> panels_{};
  QTimer timer_;
};

}  // namespace orunel
