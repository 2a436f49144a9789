#pragma once
// An adverb after what "be" says of its subject (the shop is open today) goes before it, so that
// the predicate stays next to its இரு as Tamil has it: கடை இன்று திறந்திருக்கிறது, தேநீர் இன்று
// சூடாக இருக்கிறது (the predicate left before the adverb read சூடான இன்று இருக்கிறது).
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

// Works on call.WordAttributes rows 0 to WordRowCount - 1 and sentenceWords alike.
void PutAdverbBeforePredicate(const Lexicon& lexicon, SentenceCall& call,
                              std::vector<std::string>& sentenceWords);

}  // namespace orunel
