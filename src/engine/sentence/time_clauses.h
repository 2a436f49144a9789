#pragma once
// Time clauses of a statement ("she smiled when she saw her mother", "he read while he drank his
// tea"): Tamil puts the time clause first, with its verb in the போது form. The clause is moved
// to the front as an opening "when" clause, which the ladder then marks as such.
#include <string>

#include "dictionary/lexicon.h"

namespace orunel {

// "X when Y" and "X while Y" become "when Y and X"; an opening "while Y and X" becomes
// "when Y and X". Questions, indirect questions ("i know when he came") and sentences that are
// already compound are left as they are. sentence is lower-case English after the comma rewrite.
void FrontTimeClause(const Lexicon& lexicon, std::string& sentence);

}  // namespace orunel
