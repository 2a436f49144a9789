#pragma once
// Whether a word that no dictionary table holds can be an abbreviation at all. Only such a word is
// offered as one where it ends a sentence; any other unknown word takes the missing-word path, so
// that "violin" is not read out letter by letter.
#include <string>

namespace orunel {

class Dictionary;

// True for a word of table appint ("mr", "etc"), a single letter, and letters with inner full stops
// ("u.s", "e.g."); false for anything else.
bool IsAbbreviationShaped(Dictionary& dictionary, const std::string& word);

}  // namespace orunel
