#pragma once
// Implied prepositions: English leaves out a preposition that Tamil must express as a case
// ("go home", "give him the book"). This phase finds the verbs of the sentence and inserts the
// preposition as a word of its own right after the verb, so that later phases translate it as a
// case ending.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

// The preposition that the verb with word id `code` (the wordid cell as text) implies before
// nextWord, as its trait in the lexicon says: "to", "in", "as", "ofor" (the implied "for") or "".
// Nothing before "there", "here" or at the end of the sentence, nor when nextWord is that
// preposition already.
std::string ExpectedPreposition(const Lexicon& lexicon, const std::string& code, const std::string& nextWord);

// Scans the words for verb slots, marks verbs with two objects ("oto" goes after them), and
// inserts the prepositions into call.WordAttributes, call.VerbNounFlags and sentenceWords. On
// return call.WordRowCount is the number of words.
void InsertImpliedPrepositions(const Lexicon& lexicon, SentenceCall& call,
                               std::vector<std::string>& sentenceWords);

// A row of its own at row `at` for a preposition a rule puts in, in call.WordAttributes,
// call.VerbNounFlags and words alike; call.WordRowCount grows by one.
void InsertPrepositionRow(SentenceCall& call, std::vector<std::string>& words, int at,
                          const std::string& preposition);

}  // namespace orunel
