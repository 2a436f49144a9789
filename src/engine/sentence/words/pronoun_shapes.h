#pragma once
// English pronoun shapes that Tamil says another way, recast among the sentence's words before
// they are looked up: "than I" and "than I do" compare with the object form, as "than me" does
// (என்னைவிட, never நானைவிட), and "a friend of mine" is "my friend" (என் நண்பர், never a genitive
// on என்னுடையது); so is "a picture of me" (என் படம், never என்னின்). "all of us" counts the
// persons (நாம் அனைவரும்), "all the students" the noun (எல்லா மாணவர்களும்).
#include <functional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// Whether the dictionary takes a word for a thing or a person named (picture, friend), not a
// quantity (lot, two).
using NamesAThing = std::function<bool(const std::string& word)>;

// words are the sentence's lower-case English words; the lexicon gives the pronouns' forms. An
// object pronoun after "of" becomes the owner only of a noun that namesAThing accepts; "all the"
// loses its article only before a plural noun that namesMany accepts (students, children, books)
// and formsAVerb refuses (it accepts books, a verb form too: he books a room).
void RecastPronounShapes(const Lexicon& lexicon, std::vector<std::string>& words,
                         const NamesAThing& namesAThing, const NamesAThing& namesMany = {},
                         const NamesAThing& formsAVerb = {});

}  // namespace orunel
