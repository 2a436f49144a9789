#pragma once
// English pronoun shapes that Tamil says another way, recast among the sentence's words before
// they are looked up: "than I" and "than I do" compare with the object form, as "than me" does
// (என்னைவிட, never நானைவிட), and "a friend of mine" is "my friend" (என் நண்பர், never a genitive
// on என்னுடையது).
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// words are the sentence's lower-case English words; the lexicon gives the pronouns' forms.
void RecastPronounShapes(const Lexicon& lexicon, std::vector<std::string>& words);

}  // namespace orunel
