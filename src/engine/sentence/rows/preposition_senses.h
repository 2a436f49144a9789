#pragma once
// Preposition senses: "by" (the token "oby" once the rewrite ladder ran) names the means before a bare noun
// (by bus: பேருந்தில்) and the agent of a passive verb (built by the company), but before a place with its
// determiner it says where (sat by the window: ஜன்னலின் அருகில்). This phase reads the sentence's words and puts
// the mark Beside in place of such a "by", which later phases translate as the row of "beside".
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

// Works on call.WordAttributes rows 0 to WordRowCount - 1 and the same words of sentenceWords.
void ChoosePrepositionSenses(const Lexicon& lexicon, SentenceCall& call,
                             std::vector<std::string>& sentenceWords);

}  // namespace orunel
