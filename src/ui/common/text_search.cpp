/*
 * Finds text in a QTextEdit by scanning its raw document text from a start position. Each
 * candidate position is tested in order: first the characters, then the word edges when whole-word
 * is asked, then the skip spans. The first position that passes all three is selected in the
 * editor. Without matchCase only A-Z fold to lower case, so every other character must match
 * exactly.
 */
#include "ui/common/text_search.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace orunel {
namespace {

char16_t FoldAscii(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameChar(QChar a, QChar b, bool matchCase) {
  return matchCase ? a == b : FoldAscii(a.unicode()) == FoldAscii(b.unicode());
}

bool IsLineBreak(QChar ch) {
  return ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator;
}

// English: ASCII letters and digits, "_" and every character beyond ASCII. TAM: digits and every
// glyph (the bytes from 65 up).
bool IsWordChar(QChar ch, ByteTextKind kind) {
  const char16_t c = ch.unicode();
  if (IsLineBreak(ch)) return false;
  if (c >= u'0' && c <= u'9') return true;
  // In TAM text every byte from 65 up except 127 is a glyph, so letters and glyphs count alike as
  // word characters.
  if (kind == ByteTextKind::Tam) return c >= 65 && c != 127;
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c > 127;
}

// A neighbour is checked only where one exists, so a match at either end of the text passes on
// that side; "cat" at 0 in "cats" fails because text[3] is 's'.
bool StandsAlone(const QString& text, int at, int length, ByteTextKind kind) {
  if (at > 0 && IsWordChar(text[at - 1], kind)) return false;
  const int after = at + length;
  return after >= text.size() || !IsWordChar(text[after], kind);
}

// Spans are half-open and empty ones never block: a span {5,3} covers 5 to 7, so a match at 7 of
// length 2 overlaps it and one at 8 does not.
bool Overlaps(int at, int length, const std::vector<TextSpan>& skip) {
  for (const TextSpan& span : skip)
    if (span.length > 0 && at < span.start + span.length && span.start < at + length) return true;
  return false;
}

}  // namespace

bool IsWordCharacter(QChar ch, ByteTextKind kind) {
  return IsWordChar(ch, kind);
}

// No bounds check: the caller keeps at + what.size() within text.
bool MatchesAt(const QString& text, int at, const QString& what, bool matchCase) {
  for (int i = 0; i < what.size(); ++i)
    if (!SameChar(text[at + i], what[i], matchCase)) return false;
  return true;
}

int FindInEditor(QTextEdit& editor, const QString& what, int from, const TextSearchOptions& options,
                 const std::vector<TextSpan>& skip) {
  // The raw text has one character per document position, paragraph breaks included, so an index
  // into it is a cursor position.
  const QString text = editor.document()->toRawText();
  const int length = static_cast<int>(what.size());
  if (length == 0 || from < 0) return -1;
  // The loop condition keeps MatchesAt inside the text.
  for (int at = from; at + length <= text.size(); ++at) {
    if (!MatchesAt(text, at, what, options.matchCase)) continue;
    if (options.wholeWord && !StandsAlone(text, at, length, options.kind)) continue;
    if (Overlaps(at, length, skip)) continue;
    // Anchor at the start and position at the end, so the match is selected.
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(at);
    cursor.setPosition(at + length, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    return at;
  }
  return -1;
}

bool SameText(const QString& a, const QString& b, bool matchCase) {
  // Equal sizes keep MatchesAt's reads of a in range.
  return a.size() == b.size() && MatchesAt(a, 0, b, matchCase);
}

QString SelectedRawText(const QTextEdit& editor) {
  const QTextCursor cursor = editor.textCursor();
  // An empty selection gives an empty string.
  return editor.document()->toRawText().mid(cursor.selectionStart(),
                                            cursor.selectionEnd() - cursor.selectionStart());
}

}  // namespace orunel
