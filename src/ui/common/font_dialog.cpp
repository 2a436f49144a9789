/*
 * Shows the program's font dialog, unless a queued test answer stands in for it. Choose first asks
 * the shared queue, which records the preset font for TakePresets, and only shows Qt's own dialog,
 * with its effects box hidden, when no answer waits.
 */
#include "ui/common/font_dialog.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>

#include "ui/common/modal_script.h"

namespace orunel {

AnswerQueue<std::optional<QFont>, QFont>& FontDialog::Queue() {
  // One queue for every Choose, built on first use.
  static AnswerQueue<std::optional<QFont>, QFont> queue("FontDialog");
  return queue;
}

std::optional<QFont> FontDialog::Choose(QWidget* parent, const QFont& initial) {
  if (auto answer = Queue().Take(initial)) return *answer;
  const ActivateUnderWhenDone activateUnder(parent);
  QFontDialog dialog(initial, parent);
  // The Qt-drawn dialog, so its effects box is a child widget the loop below can find and hide.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // The effects box (strikeout, underline) would promise what the program does not apply.
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
    if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
  // Cancel, Esc or the close box all give nothing.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

void FontDialog::QueueAnswer(std::optional<QFont> answer) {
  Queue().Push(std::move(answer));
}

std::vector<QFont> FontDialog::TakePresets() {
  return Queue().TakeAsked();
}

}  // namespace orunel
