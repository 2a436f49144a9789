#pragma once
// The verb/noun pass: settles each looked-up word that may be a verb or a noun (book, fly,
// running) from its neighbours, asking the user when the preference OGAmb is "User". A word
// settled as a noun is held as a "Temp" token with noun attributes, so later phases translate it
// through its noun sense.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/new_word_host.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/shared/held_parts.h"

namespace orunel {

struct VerbNounInputs {
  // The sentence as the frame left it, quoted in the questions.
  const std::string& Sentence;
  // 0: the system decides; any other value: the user is asked.
  int OGAmb = 0;
  // The mood as earlier work left it (this sentence's mood is found later).
  orunel::Mood Mood = orunel::Mood::Statement;
  // Holds the words settled as nouns.
  WordHolder& HeldWords;
  // The ability phrase (can, cannot, could not) was met: "be" before a base form is "can".
  bool AbilityPhrase = false;
};

// Works on call.WordAttributes rows 0 to WordRowCount - 1, VerbNounFlags and PlainVerbCount, and
// puts the tokens of words settled as nouns into sentenceWords.
// Row r's word is held as a "Temp" token with the attributes of a non-human noun, so that later
// phases translate it through its first further sense (table ambigue).
void HoldWordAsNoun(SentenceCall& call, std::vector<std::string>& sentenceWords, WordHolder& holder, int r);

// A row held so gets the attributes of an adjective: the state "be" says of its subject.
void HoldAsAdjective(SentenceCall& call, int r);

// A finite form of "be": is, am, are, was, were.
bool IsCopulaWord(const Lexicon& lexicon, const std::string& word);

void ResolveVerbNounAmbiguity(const Lexicon& lexicon, SentenceCall& call,
                              std::vector<std::string>& sentenceWords, const VerbNounInputs& in,
                              NewWordHost& host);

}  // namespace orunel
