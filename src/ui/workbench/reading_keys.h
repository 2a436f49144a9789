#pragma once
// The Tamil pane is for reading and copying: the translation is written there by the program, and Tamil
// is edited in the post editor. Installed on a pane's editor, this filter drops every key that would
// change the text (typing, Enter, Backspace, Delete, Cut, Paste, Undo, Redo) and lets the caret and
// selection keys, Copy and the window's shortcuts through. Tab is left to the box: set it to move the
// focus.
#include <QObject>

class QKeyEvent;

namespace orunel {

class ReadingKeys : public QObject {
 public:
  using QObject::QObject;

  // Whether a key press would change a text box's text.
  static bool Edits(const QKeyEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orunel
