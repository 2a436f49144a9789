#pragma once
// The rewriting of an English sentence before it is split into words: the ladder of contraction,
// interjection and comma rewrites, and the compaction of the word list.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// The ladder's rewrites, each a rule of the text stage (sentence_rules.h), in the order it runs
// them. Each applies to whole words only (a contraction's "n't" and a possessive "'s" to the end
// of a word), so "baby", "parent" and "1,000" keep their letters.
// The comma before a held passage.
void RewritePassageComma(std::string& sentence);
// "by" as a word after a blank becomes the agent mark.
void MarkAgentBy(std::string& sentence);
// The contractions (ExpandContractions), and the negation mark before "never" and before a
// negative pronoun of the lexicon (nobody, no one, nothing, nowhere).
void RewriteContractions(const Lexicon& lexicon, std::string& sentence);
// Every comma that is no thousands comma becomes " and ".
void RewriteCommasAsAnd(std::string& sentence);
// ", and" became "and and": one "and" joins the clauses.
void JoinDoubledAnd(std::string& sentence);

// The contraction rewrites of the ladder alone ("it's" to "it is" ... "hon'ble" to "honourable"),
// as the spell check looks a word up. Rewrites Text in place and returns it.
std::string ExpandContractions(std::string& Text);

// Drops the empty items of words. When words holds no non-empty item it is left as it is.
void CompactWords(std::vector<std::string>& words);

}  // namespace orunel
