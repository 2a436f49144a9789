#pragma once
// Cause clauses ("we stayed home because it was raining"): Tamil puts the cause first, with its
// verb as the verbal noun with ஆல் (மழை பெய்ததால் நாங்கள் வீட்டில் இருந்தோம்), whichever order
// the English has. The clause is moved to the front and opened with the token obecause, which
// sends its verb to that form; the clause after it joins as an "and" clause does.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// "X because Y" and an opening "because Y and X" (the comma already "and") become
// "obecause Y and X". "because of" (a preposition), a sentence with a further connector, a main
// clause opened by "please" (which must open its sentence), and a "because" with no clause on
// both sides are left as they are. words are the sentence's lower-case words after the comma
// rewrite, as split at blanks.
void FrontCauseClause(const Lexicon& lexicon, std::vector<std::string>& words);

// Concessions ("although it was late, they kept working") stand first in the same way, with the
// verb in the condition form and உம் (தாமதமாக இருந்தாலும்): "X although Y", "X even though Y"
// and an opening "although Y and X" become "othough Y and X" ("though" as "although"). A
// sentence with a further connector, or a "though" with no clause on both sides ("it was cold
// and though"), is left as it is.
void FrontConcessionClause(const Lexicon& lexicon, std::vector<std::string>& words);

}  // namespace orunel
