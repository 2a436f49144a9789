#include "ui/common/replace_all.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <optional>

namespace orunel {

std::vector<int> ReplaceAllMatches(const QString& text, const QString& what, const QString& replacement,
                                   int from, const TextSearchOptions& options, TextSpan skip) {
  std::vector<int> matches;
  const int length = static_cast<int>(what.size());
  if (length == 0 || from < 0) return matches;
  const auto replacedEndsAt = [&](int at) {
    return (skip.length > 0 && skip.start + skip.length == at) ||
           (!matches.empty() && matches.back() + length == at);
  };
  // The character before at once what ends there was replaced: the replacement's last, or (an empty
  // replacement) what stood before the replaced text.
  const auto before = [&](int at) -> std::optional<QChar> {
    int start = at;
    while (start > 0 && replacedEndsAt(start)) {
      if (!replacement.isEmpty()) return replacement.back();
      start -= (skip.length > 0 && skip.start + skip.length == start) ? skip.length : length;
    }
    if (start == 0) return std::nullopt;
    return text[start - 1];
  };
  const auto after = [&](int end) -> std::optional<QChar> {
    if (skip.length > 0 && skip.start == end && !replacement.isEmpty()) return replacement.front();
    if (skip.length > 0 && skip.start == end) end += skip.length;
    if (end >= text.size()) return std::nullopt;
    return text[end];
  };
  for (int at = from; at + length <= text.size(); ++at) {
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
    at += length - 1;
  }
  return matches;
}

ReplaceAllOutcome ReplaceMatches(QTextEdit& editor, TextSpan first, const std::vector<int>& matches,
                                 int matchLength, const QString& replacement, int runFrom,
                                 const std::function<bool(int)>& advance) {
  ReplaceAllOutcome outcome;
  // In the text's order, each shifted by what the replacements before it changed.
  std::vector<TextSpan> spans;
  spans.reserve(matches.size() + 1);
  bool firstPlaced = first.length == 0;
  for (const int at : matches) {
    if (!firstPlaced && first.start < at) {
      spans.push_back(first);
      firstPlaced = true;
    }
    spans.push_back({at, matchLength});
  }
  if (!firstPlaced) spans.push_back(first);
  // The run's last replacement: the last match from runFrom on, else the first.
  int lastInRun = first.length > 0 ? first.start : -1;
  for (const int at : matches)
    if (at >= runFrom) lastInRun = at;

  QTextCursor cursor(editor.document());
  cursor.beginEditBlock();
  int shift = 0;
  for (const TextSpan& span : spans) {
    if (outcome.replaced % 256 == 0 && advance && !advance(outcome.replaced)) {
      outcome.stopped = true;
      outcome.lastEnd = cursor.position();
      break;
    }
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
