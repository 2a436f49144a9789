#pragma once
// Keeps the caret and the ends of the selection of a Tamil box on whole Tamil letters
// (ui/common/tam_letter_stops.h) whenever the user moves them: arrow and other caret keys, a click,
// a drag, a double-click. A move that ends inside a letter goes on to the letter's end in the
// direction it took; a selection end inside a letter widens the selection over it. Edits and the
// selections a program sets under a Hold (the keystroke composer, Find) are kept exactly as they are.
#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <functional>

class QLineEdit;
class QTextDocument;
class QTextEdit;

namespace orunel {

class LetterCaret final : public QObject {
 public:
  // isTam tells the characters of TAM text by their format (English runs are not).
  LetterCaret(QTextEdit* box, std::function<bool(const QTextCharFormat&)> isTam);
  // isTam tells whether the box shows TAM text at all.
  LetterCaret(QLineEdit* box, std::function<bool()> isTam);

  // While one lives, the box's selection is the program's to set.
  class Hold {
   public:
    explicit Hold(LetterCaret* caret) : caret_(caret) {
      if (caret_) ++caret_->holds_;
    }
    ~Hold() {
      if (caret_) --caret_->holds_;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    LetterCaret* caret_;
  };

 private:
  void TextCaretMoved();
  void LineCaretMoved();
  // The stop of the document at position, or the nearest one in the direction given.
  int TextStop(int position, bool forward) const;
  void RememberText();

  QTextEdit* text_ = nullptr;
  QLineEdit* line_ = nullptr;
  std::function<bool(const QTextCharFormat&)> isTamFormat_;
  std::function<bool()> isTamLine_;
  int holds_ = 0;
  bool snapping_ = false;
  // What the box held at the last move: a move with other text or another document is an edit's.
  const QTextDocument* lastDocument_ = nullptr;
  int lastRevision_ = 0;
  QString lastLine_;
  int lastPosition_ = 0;
};

}  // namespace orunel
