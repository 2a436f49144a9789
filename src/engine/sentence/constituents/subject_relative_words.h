#pragma once
// The relative words the clauses rules left inside a simple clause's subject. Where no clauses
// rule cut a relative clause off (a preposition before "which", "those who"), a relative "who" or
// "which" after a noun, a pronoun or a preposition of the subject, and a leading "no" read as
// "which", say nothing of their own and go; "whose" is the owner's "s". A question word after any
// other word (then who did?) asks, and stays.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/simple_clause.h"

namespace orunel {

// Empties or rewrites those words in parts.Subject and, at the same places, in sentenceWords (the
// sentence's words as the cut read them: the frame rules read them too).
void SettleRelativeWordsInSubject(const Lexicon& lexicon, const SentenceCall& call, Constituents& parts,
                                  std::vector<std::string>& sentenceWords);

}  // namespace orunel
