#include "ui/common/font_dialog.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>

namespace orunel {

std::deque<std::optional<QFont>>& FontDialog::Queue() {
  static std::deque<std::optional<QFont>> queue;
  return queue;
}

std::vector<QFont>& FontDialog::Presets() {
  static std::vector<QFont> presets;
  return presets;
}

std::optional<QFont> FontDialog::Choose(QWidget* parent, const QFont& initial) {
  if (!Queue().empty()) {
    Presets().push_back(initial);
    std::optional<QFont> answer = Queue().front();
    Queue().pop_front();
    return answer;
  }
  QFontDialog dialog(initial, parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // The effects box (strikeout, underline) would promise what the program does not apply.
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
    if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

void FontDialog::QueueAnswer(std::optional<QFont> answer) {
  Queue().push_back(std::move(answer));
}

std::vector<QFont> FontDialog::TakePresets() {
  std::vector<QFont> presets;
  presets.swap(Presets());
  return presets;
}

void FontDialog::Reset() {
  Queue().clear();
  Presets().clear();
}

}  // namespace orunel
