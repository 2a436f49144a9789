#pragma once
// Every font dialog of the program goes through here. It offers the face, style and size only: the
// program applies no colour or effects, so the dialog does not offer them. A test queues the answers
// (a face and size, or a cancel) that the next dialogs give, and reads what each was preset with.
#include <QFont>
#include <optional>
#include <vector>

#include "ui/common/answer_queue.h"

class QWidget;

namespace orunel {

class FontDialog {
 public:
  // Shows the dialog over parent, preset with initial. The chosen font, or nothing on cancel.
  static std::optional<QFont> Choose(QWidget* parent, const QFont& initial);

  // Test use: the next Choose calls answer these in order (nothing = Cancel) instead of showing.
  static void QueueAnswer(std::optional<QFont> answer);
  // Test use: the fonts the answered dialogs were preset with, since the last call.
  static std::vector<QFont> TakePresets();

 private:
  // The answers, recording the font each answered dialog was preset with.
  static AnswerQueue<std::optional<QFont>, QFont>& Queue();
};

}  // namespace orunel
