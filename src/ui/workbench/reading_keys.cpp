/*
 * Decides whether a key press would change a text box and, as an event filter, swallows each such
 * press while passing every other event on. Edits checks the standard editing shortcuts first,
 * then the raw editing keys, then a printable character typed without Ctrl.
 */
#include "ui/workbench/reading_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace orunel {

bool ReadingKeys::Edits(const QKeyEvent& event) {
  static constexpr QKeySequence::StandardKey kEditingKeys[] = {
      QKeySequence::Cut,
      QKeySequence::Paste,
      QKeySequence::Undo,
      QKeySequence::Redo,
      QKeySequence::Delete,
      QKeySequence::Backspace,
      QKeySequence::DeleteStartOfWord,
      QKeySequence::DeleteEndOfWord,
      QKeySequence::DeleteEndOfLine,
      QKeySequence::DeleteCompleteLine,
      QKeySequence::InsertParagraphSeparator,
      QKeySequence::InsertLineSeparator,
  };
  // matches() follows the platform's bindings, so every binding of Cut, Paste or Undo counts, not
  // just one chord.
  for (QKeySequence::StandardKey key : kEditingKeys)
    if (event.matches(key)) return true;
  switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      break;
  }
  // A character the box would insert: printable text without Ctrl (AltGr gives characters too).
  if (event.modifiers() & Qt::ControlModifier) return false;
  const QString text = event.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

bool ReadingKeys::eventFilter(QObject* watched, QEvent* event) {
  // Only presses are judged; key releases and every other event go through untouched.
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  return Edits(*static_cast<QKeyEvent*>(event));
}

}  // namespace orunel
