#pragma once
// What the post editor needs of the window that opened it: the main window's place, its Tamil pane
// for the hand-back, the program's other windows, and the credits screen.
#include <QRect>
#include <string>

class QWidget;

namespace orunel {

class PostEditorHost {
 public:
  virtual ~PostEditorHost() = default;

  // The main window's left, top, width and height (it keeps them while hidden).
  virtual QRect MainWindowGeometry() const = 0;
  // Replaces the Tamil pane's whole text by TAM text, as plain text.
  virtual void HandBack(const std::string& tamText) = 0;
  // Closes every open window of the program but the main window and the editor, the most recently
  // opened first.
  virtual void CloseOtherWindows(QWidget* editor) = 0;
  // The credits screen, modal over the editor.
  virtual void ShowCredits(QWidget* editor) = 0;
};

}  // namespace orunel
