#pragma once
// What the post editor needs of the window that opened it: the main window's place, its Tamil pane
// for the hand-back, the program's other windows, and the credits screen.
#include <QRect>

#include "tamil/script_text.h"

class QWidget;

namespace orunel {

class PostEditorHost {
 public:
  virtual ~PostEditorHost() = default;

  // The main window's left, top, width and height (it keeps them while hidden).
  virtual QRect MainWindowGeometry() const = 0;
  // Replaces the Tamil pane's whole text by the editor's: TAM text with the English typed in English
  // mode as English runs; paragraphs are separated by "\n". False, after telling the user, when the
  // pane cannot take the text: the editor then stays open so that nothing typed is lost.
  virtual bool HandBack(const ScriptText& text) = 0;
  // Closes every open window of the program but the main window and the editor, the most recently
  // opened first.
  virtual void CloseOtherWindows(QWidget* editor) = 0;
  // The credits screen, modal over the editor.
  virtual void ShowCredits(QWidget* editor) = 0;
};

}  // namespace orunel
