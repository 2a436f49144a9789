/*
 * Snaps the caret and both ends of the selection of a QTextEdit or QLineEdit onto letter stops
 * taken from TamLetterStop, reacting to the box's caret signals. Each constructor records the
 * box's state, and each later move is compared with that record: a move under a Hold, or one that
 * comes with changed text, another document or a new revision, is only recorded, while any other
 * move is snapped. Snapping sets the cursor, which signals again; snapping_ makes that nested call
 * return at once. For the text edit, TextStop first gathers the run of TAM-format fragments and
 * the word around the position.
 */
#include "ui/common/letter_caret.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <algorithm>
#include <vector>

#include "ui/common/tam_letter_stops.h"
#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

// A word longer than this is refused by Open; beyond it the stops are taken from this much of it.
constexpr int kLongestWord = 4096;

// Converts the text to TAM bytes and returns, as an int, the stop TamLetterStop gives for position
// in the direction forward names.
int SnappedStop(const QString& text, int position, bool forward) {
  return static_cast<int>(TamLetterStop(QStringToTam(text), static_cast<size_t>(position), forward));
}

}  // namespace

// The editor becomes the parent, so the caret goes with it; the state is recorded now so that the
// first move has something to compare with.
LetterCaret::LetterCaret(QTextEdit* box, std::function<bool(const QTextCharFormat&)> isTam)
    : QObject(box), text_(box), isTamFormat_(std::move(isTam)) {
  RememberText();
  connect(box, &QTextEdit::cursorPositionChanged, this, &LetterCaret::TextCaretMoved);
}

// A change of selection alone also comes to LineCaretMoved, so a drag that leaves the caret's
// signal silent is snapped too.
LetterCaret::LetterCaret(QLineEdit* box, std::function<bool()> isTam)
    : QObject(box), line_(box), isTamLine_(std::move(isTam)) {
  lastLine_ = box->text();
  lastPosition_ = box->cursorPosition();
  connect(box, &QLineEdit::cursorPositionChanged, this, &LetterCaret::LineCaretMoved);
  connect(box, &QLineEdit::selectionChanged, this, &LetterCaret::LineCaretMoved);
}

// The revision and document tell the next move whether an edit came between; lastPosition_ gives
// that move its direction.
void LetterCaret::RememberText() {
  lastDocument_ = text_->document();
  lastRevision_ = lastDocument_->revision();
  lastPosition_ = text_->textCursor().position();
}

// Returns position unchanged in an invalid block and at either end of its block. The last index,
// length() - 1, is the block's separator: a block of 5 characters has length 6, so inBlock 0 and 5
// are left alone.
int LetterCaret::TextStop(int position, bool forward) const {
  const QTextBlock block = text_->document()->findBlock(position);
  const int inBlock = position - block.position();
  if (!block.isValid() || inBlock <= 0 || inBlock >= block.length() - 1) return position;
  // The run of TAM text around the position: its neighbouring fragments in a TAM format, joined.
  int runStart = -1;
  QString run;
  // A non-TAM fragment before the position drops the run gathered so far, and one at or past it
  // ends the walk, so run holds only the TAM fragments that touch the position.
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.isValid()) continue;
    const int from = fragment.position() - block.position();
    if (!isTamFormat_(fragment.charFormat())) {
      if (from >= inBlock) break;
      runStart = -1;
      run.clear();
      continue;
    }
    if (runStart < 0) runStart = from;
    // A letter is at most three codes long: fragments further on cannot hold the rest of this one.
    if (from > inBlock + 3) break;
    run += fragment.text();
  }
  // The position's index inside run: a run starting at block offset 10 with inBlock 13 gives 3.
  // The run's own edges are stops already.
  const int at = inBlock - runStart;
  if (runStart < 0 || at <= 0 || at >= run.size()) return position;
  // Letters never cross a blank: the stops come from the word around the position.
  const auto inWord = [&](int i) { return run[i] != QLatin1Char(' ') && run[i] != QChar::LineSeparator; };
  // A position next to a space or line separator already lies between letters.
  if (!inWord(at - 1) || !inWord(at)) return position;
  int start = at;
  while (start > 0 && at - start < kLongestWord && inWord(start - 1)) --start;
  int end = at;
  while (end < run.size() && end - at < kLongestWord && inWord(end)) ++end;
  // position - at is the run's start in the document; adding start gives the word's. Position 113,
  // at 3, start 1 and a stop of 1 in the word give 113 - 3 + 1 + 1 = 112.
  return position - at + start + SnappedStop(run.mid(start, end - start), at - start, forward);
}

void LetterCaret::TextCaretMoved() {
  if (snapping_) return;
  const bool edited = text_->document() != lastDocument_ || text_->document()->revision() != lastRevision_;
  if (holds_ > 0 || edited) {
    RememberText();
    return;
  }
  QTextCursor cursor = text_->textCursor();
  const int position = cursor.position();
  const int anchor = cursor.anchor();
  // Forward when the caret is at or after where the last move left it.
  const int stop = TextStop(position, position >= lastPosition_);
  // A selection end inside a letter takes in the whole letter.
  const int anchorStop = anchor == position ? stop : TextStop(anchor, anchor > position);
  if (stop != position || anchorStop != anchor) {
    snapping_ = true;
    // Anchor first, then the caret with KeepAnchor, so the selection keeps the user's direction.
    cursor.setPosition(anchorStop);
    cursor.setPosition(stop, QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
    snapping_ = false;
  }
  // Recorded after any snap, so the next move's direction is measured from where the caret ended.
  RememberText();
}

void LetterCaret::LineCaretMoved() {
  if (snapping_) return;
  const QString text = line_->text();
  const int position = line_->cursorPosition();
  // Here text that differs from the last move marks an edit; a box that shows no TAM text is never
  // snapped.
  if (holds_ > 0 || text != lastLine_ || !isTamLine_()) {
    lastLine_ = text;
    lastPosition_ = position;
    return;
  }
  // QLineEdit gives only start and length; the anchor is whichever end the caret is not at.
  int anchor = position;
  if (line_->hasSelectedText()) {
    const int start = line_->selectionStart();
    anchor = position == start ? line_->selectionEnd() : start;
  }
  const int stop = SnappedStop(text, position, position >= lastPosition_);
  const int anchorStop = anchor == position ? stop : SnappedStop(text, anchor, anchor > position);
  if (stop != position || anchorStop != anchor) {
    snapping_ = true;
    // A caret with no selection left is just moved; otherwise the signed length puts the caret at
    // stop and the anchor at anchorStop.
    if (anchorStop == stop)
      line_->setCursorPosition(stop);
    else
      line_->setSelection(anchorStop, stop - anchorStop);
    snapping_ = false;
  }
  // Read back from the box rather than taken from stop.
  lastPosition_ = line_->cursorPosition();
}

}  // namespace orunel
