#pragma once
// "What a big house!" and "How tall you are!" exclaim over a degree: Tamil says எவ்வளவு before
// the word of degree, in the clause's own order (எவ்வளவு பெரிய வீடு, நீ எவ்வளவு உயரம்).
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// phrase rule, after phrase matching: "what a(n) X" becomes the HowExclaimed mark before X (a trailing "he
// is" goes to the front); "how X" before a subject becomes the subject's clause with the mark and X at its
// end. A question ("how tall are you", "what is it") is left as it is.
void RecastExclamation(const Lexicon& lexicon, std::vector<std::string>& words);

}  // namespace orunel
