#pragma once
// Time clauses of a statement ("she smiled when she saw her mother", "he read while he drank his
// tea"): Tamil puts the time clause first, with its verb in the போது form. The clause is moved
// to the front as an opening "when" clause, which MarkOpeningWhen then marks as such.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// "X when Y" and "X while Y" become "when Y and X"; an opening "while Y and X" becomes
// "when Y and X". Questions, indirect questions ("i know when he came") and sentences that are
// already compound are left as they are. words are the lower-case sentence's items after the
// comma rewrite, as split at every blank (empty items where blanks stand together); the moved
// words stand one blank apart.
// True when it moved the clause.
bool FrontTimeClause(const Lexicon& lexicon, std::vector<std::string>& words);

// A statement that opens with "when" and a clause ("when the rain stopped and we went out") is a
// time clause, not a question: the "when" becomes the clause mark When, which sends the clause's
// verb to its போது form. A question keeps its "when" ("when did you come"). words as for
// FrontTimeClause. True when it marked the "when".
bool MarkOpeningWhen(const Lexicon& lexicon, std::vector<std::string>& words);

}  // namespace orunel
