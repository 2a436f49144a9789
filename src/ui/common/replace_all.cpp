/*
 * Finds the matches that Replace All would change, checks whether the text with them replaced
 * stays within the editor's height bound, and replaces them in one edit. ReplaceAllMatches gives
 * the match starts from a position on, keeping clear of a span already replaced. ReplacedTextFits
 * and ReplaceMatches take that span and the matches together in the text's order, so they need the
 * same ascending list ReplaceAllMatches returns.
 */
#include "ui/common/replace_all.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <optional>

#include "ui/common/height_bound.h"
#include "ui/common/rich_text_box.h"

namespace orunel {

// With wholeWord, the characters on either side are judged as they will stand after replacing, so
// a replaced neighbour counts through its replacement. An empty what or a negative from gives no
// matches.
std::vector<int> ReplaceAllMatches(const QString& text, const QString& what, const QString& replacement,
                                   int from, const TextSearchOptions& options, TextSpan skip) {
  std::vector<int> matches;
  const int length = static_cast<int>(what.size());
  if (length == 0 || from < 0) return matches;
  // True when the text just before at will have been replaced, because skip or the previous match
  // ends there.
  const auto replacedEndsAt = [&](int at) {
    return (skip.length > 0 && skip.start + skip.length == at) ||
           (!matches.empty() && matches.back() + length == at);
  };
  // The character before at once what ends there was replaced: the replacement's last, or (an empty
  // replacement) what stood before the replaced text.
  const auto before = [&](int at) -> std::optional<QChar> {
    int start = at;
    // Steps back over each replaced stretch. For example, in "xabab" with "ab" replaced by
    // nothing, the match at 3 looks back past the one at 1 and finds 'x'.
    while (start > 0 && replacedEndsAt(start)) {
      if (!replacement.isEmpty()) return replacement.back();
      start -= (skip.length > 0 && skip.start + skip.length == start) ? skip.length : length;
    }
    if (start == 0) return std::nullopt;
    return text[start - 1];
  };
  const auto after = [&](int end) -> std::optional<QChar> {
    // Matches to the right are not known yet, so only skip is looked through here; the text after
    // any other match counts as it stands.
    if (skip.length > 0 && skip.start == end && !replacement.isEmpty()) return replacement.front();
    if (skip.length > 0 && skip.start == end) end += skip.length;
    if (end >= text.size()) return std::nullopt;
    return text[end];
  };
  for (int at = from; at + length <= text.size(); ++at) {
    // Any match overlapping skip is passed over.
    if (skip.length > 0 && at < skip.start + skip.length && skip.start < at + length) continue;
    if (!MatchesAt(text, at, what, options.matchCase)) continue;
    if (options.wholeWord) {
      const std::optional<QChar> previous = before(at);
      const std::optional<QChar> next = after(at + length);
      if ((previous && IsWordCharacter(*previous, options.kind)) ||
          (next && IsWordCharacter(*next, options.kind)))
        continue;
    }
    matches.push_back(at);
    // Jumps past the match so that matches never overlap: in "aaaa", "aa" matches at 0 and 2.
    at += length - 1;
  }
  return matches;
}

namespace {

// first (when its length is not 0) and the matches in the text's order.
std::vector<TextSpan> SpansInTextOrder(TextSpan first, const std::vector<int>& matches, int matchLength) {
  std::vector<TextSpan> spans;
  spans.reserve(matches.size() + 1);
  // first goes in just before the first match that starts after it, or last when none does.
  bool firstPlaced = first.length == 0;
  for (const int at : matches) {
    if (!firstPlaced && first.start < at) {
      spans.push_back(first);
      firstPlaced = true;
    }
    spans.push_back({at, matchLength});
  }
  if (!firstPlaced) spans.push_back(first);
  return spans;
}

}  // namespace

bool ReplacedTextFits(const QTextEdit& editor, TextSpan first, const std::vector<int>& matches,
                      int matchLength, const QString& replacement) {
  const std::vector<TextSpan> spans = SpansInTextOrder(first, matches, matchLength);
  const QTextDocument& document = *editor.document();
  // added counts every replacement in full and subtracts nothing for the removed spans, so it can
  // only overstate how much the text grows.
  const qsizetype added = static_cast<qsizetype>(spans.size()) * std::max<qsizetype>(0, replacement.size());
  if (ShortOfTheBound(document, editor.font(), added)) return true;
  // Every stretch of the text goes in as it is, but for a span, whose replacement goes in instead in
  // the format of the span's first character.
  LaidOutHeight height(editor);
  size_t next = 0;
  // skipUntil carries a span's end across fragments and blocks, so a span that crosses one leaves
  // out the rest of its text in the next.
  int skipUntil = 0;
  const auto addStretch = [&](QStringView text, int start, const QTextCharFormat& format) {
    const int end = start + static_cast<int>(text.size());
    int at = std::max(start, skipUntil);
    while (at < end) {
      if (next < spans.size() && spans[next].start < end) {
        const TextSpan span = spans[next++];
        if (span.start > at) height.Add(text.mid(at - start, span.start - at), format);
        height.Add(replacement, format);
        skipUntil = span.start + span.length;
        at = std::max(at, skipUntil);
        continue;
      }
      height.Add(text.mid(at - start, end - at), format);
      at = end;
    }
  };
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // A block boundary goes in as a '\n' at the separator's position, so a span that covers it
    // also removes the paragraph break.
    if (block != document.begin()) addStretch(u"\n", block.position() - 1, QTextCharFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.isValid()) addStretch(fragment.text(), fragment.position(), fragment.charFormat());
    }
    // Stops at the first block whose height passes the bound.
    if (!height.Fits()) return false;
  }
  return height.Fits();
}

ReplaceAllOutcome ReplaceMatches(QTextEdit& editor, TextSpan first, const std::vector<int>& matches,
                                 int matchLength, const QString& replacement, int runFrom,
                                 const std::function<bool(int)>& advance) {
  ReplaceAllOutcome outcome;
  // In the text's order, each shifted by what the replacements before it changed.
  const std::vector<TextSpan> spans = SpansInTextOrder(first, matches, matchLength);
  // The run's last replacement: the last match from runFrom on, else the first.
  int lastInRun = first.length > 0 ? first.start : -1;
  for (const int at : matches)
    if (at >= runFrom) lastInRun = at;

  QTextCursor cursor(editor.document());
  cursor.beginEditBlock();
  int shift = 0;
  for (const TextSpan& span : spans) {
    // advance is asked before the first replacement and before every 256th after it. A refusal
    // leaves the replacements already made in place, within the one edit block.
    if (outcome.replaced % 256 == 0 && advance && !advance(outcome.replaced)) {
      outcome.stopped = true;
      outcome.lastEnd = cursor.position();
      break;
    }
    // Say "ab" is replaced by "xyz" at 0 and 5: after the first replacement shift is 1, so the
    // second is selected from 6 to 8.
    cursor.setPosition(span.start + shift);
    cursor.setPosition(span.start + shift + span.length, QTextCursor::KeepAnchor);
    // The inserted text takes the look of the text it replaces.
    cursor.insertText(replacement);
    ++outcome.replaced;
    if (span.start == lastInRun) outcome.lastEnd = cursor.position();
    shift += static_cast<int>(replacement.size()) - span.length;
  }
  cursor.endEditBlock();
  return outcome;
}

}  // namespace orunel
