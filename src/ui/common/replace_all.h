#pragma once
// Replace All of the find dialog, in one pass over the text: every match from a start on is found in
// the text as it stands before the run, and all of them are replaced in one edit (one undo step). A
// replacement never takes part in a later match, as when the run searched onward from each text it
// had inserted: the text just inserted counts as the neighbour of a match right after it.
#include <QString>
#include <functional>
#include <vector>

#include "ui/common/text_search.h"

class QTextEdit;

namespace orunel {

// The matches of what in text from from on, in order and not overlapping one another or skip (the
// match the run replaced first, already counted as replaced); a whole-word match is judged with
// replacement standing in for every match before it.
std::vector<int> ReplaceAllMatches(const QString& text, const QString& what, const QString& replacement,
                                   int from, const TextSearchOptions& options, TextSpan skip);

struct ReplaceAllOutcome {
  int replaced = 0;
  // The end of the text inserted last in the run's order, in the editor's new text (-1: none).
  int lastEnd = -1;
  bool stopped = false;
};

// Replaces skip (when its length is not 0) and the matches with replacement in one edit block, each
// taking the look of the text it replaces. advance hears how many were replaced now and then and
// stops the run by answering false; what was replaced by then stays. The run's order is skip first,
// then the matches from runFrom on, then those before it.
// Whether the editor's text, with first and the matches replaced as ReplaceMatches replaces them,
// still lays out within the bound (ui/common/height_bound.h): the text as it will be is measured
// with the widths of its letters, each replacement in the look of the text it replaces.
bool ReplacedTextFits(const QTextEdit& editor, TextSpan first, const std::vector<int>& matches,
                      int matchLength, const QString& replacement);

ReplaceAllOutcome ReplaceMatches(QTextEdit& editor, TextSpan first, const std::vector<int>& matches,
                                 int matchLength, const QString& replacement, int runFrom,
                                 const std::function<bool(int)>& advance);

}  // namespace orunel
