#pragma once
// A thing's state after "be": a verb's past participle that the dictionary gives a state for
// (closed மூடி, broken உடைந்து: a further sense that is an adverb in the participle's tense) says
// that state, as Tamil does with the participle and இரு (கதவு மூடியிருக்கிறது, கதவு
// மூடியிருந்தது), not a passive (மூடப்படுகிறது). An agent ("by the guard"), "being", "not" and
// any other participle keep the passive.
#include <string>
#include <vector>

#include "engine/sentence/sentence_call.h"
#include "engine/sentence/shared/held_parts.h"

namespace orunel {

class Dictionary;

// Holds each such participle as a word token, read through its state sense; works on
// call.WordAttributes rows 0 to WordRowCount - 1 and puts the tokens into sentenceWords.
void HoldParticipleStates(SentenceCall& call, std::vector<std::string>& sentenceWords, WordHolder& holder,
                          Dictionary& dictionary);

}  // namespace orunel
