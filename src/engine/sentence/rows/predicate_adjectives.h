#pragma once
// A noun after "be" that the dictionary also gives as an adjective (patient: a further sense,
// பொறுமையான) is that adjective where no determiner opens a noun phrase and no noun follows: be
// patient with him, she is patient (அவனிடம் பொறுமையாக இரு, அவள் பொறுமையாக இருக்கிறாள்). The
// patient, a patient and a patient's room keep the noun (நோயாளி).
#include <string>
#include <vector>

#include "engine/sentence/sentence_call.h"
#include "engine/sentence/shared/held_parts.h"

namespace orunel {

class Dictionary;

// Holds each such noun as a word token, read through its adjective sense; works on
// call.WordAttributes rows 0 to WordRowCount - 1 and puts the tokens into sentenceWords.
void HoldPredicateAdjectives(SentenceCall& call, std::vector<std::string>& sentenceWords, WordHolder& holder,
                             Dictionary& dictionary);

}  // namespace orunel
