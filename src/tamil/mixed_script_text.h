#pragma once
// Plain Unicode text from another program that mixes Tamil and English ("Hello நண்பா"), taken into a
// box that holds script runs: each stretch keeps its own script, as a copy from the program's own
// boxes would.
#include <string_view>

#include "tamil/script_text.h"

namespace orunel {

// The runs of utf8: Tamil letters (and the joiners between them) make Tamil runs in TAM, every other
// letter or sign English runs in Windows-1252. Blanks, digits and ASCII punctuation stay in the run
// they follow (before any letter: the run that comes next; in a text without letters: neutral's).
// A character with no form in its script is left out and counted in leftOut.
ScriptText ScriptTextFromUnicode(std::string_view utf8, Script neutral, int& leftOut);

}  // namespace orunel
