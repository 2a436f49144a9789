#pragma once
// "be going to V": what the subject means to do, recast among the sentence's words before phrase
// matching as "go to V" in the tense of its "be" (i am going to cook: i go to cook, நான் சமைக்கப்
// போகிறேன்; he was going to leave: he went to leave; are you going to eat: do you go to eat;
// she is not going to come: she does not go to come, வரப் போவதில்லை). The verb after "to" is the
// infinitive "go" takes (verbtrait.tsv). Only when that word may be a verb: "going to the
// market" stays.
#include <functional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// Whether the dictionary has a verb sense of the word.
using NamesAVerb = std::function<bool(const std::string&)>;

// words are the sentence's lower-case English words; the lexicon gives the forms of "be" and
// their tense.
// True when a group was recast.
bool RecastGoingTo(const Lexicon& lexicon, std::vector<std::string>& words, const NamesAVerb& namesAVerb);

}  // namespace orunel
