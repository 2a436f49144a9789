#pragma once
// A sentence that opens with a preposition's phrase before its subject pronoun ("after dinner we
// watched a film", "in the morning we drink tea"): left there, the phrase ran on into the
// pronoun, which took the preposition's ending (நாமுக்குப் பிறகு, நாமில்). The phrase goes after
// the clause it opens, where its noun takes the ending (இரவு உணவுக்குப் பிறகு).
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// words are the sentence's lower-case English words; the lexicon tells the prepositions and the
// subject pronouns.
void MoveOpeningPhrase(const Lexicon& lexicon, std::vector<std::string>& words);

}  // namespace orunel
