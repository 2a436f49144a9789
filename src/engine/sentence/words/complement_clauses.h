#pragma once
// Complement clauses that come without "that" ("i think he is ill", "tell ravi i will be late"):
// English leaves the word out, Tamil needs the clause closed by என்று all the same (அவன்
// நோயுற்றவனாக இருக்கிறான் என்று நான் நினைக்கிறேன்). Left alone, the clause's verbs joined the
// verb group of the main clause, which no tense rule could read.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// Puts "that" before a clause that follows a reporting verb (think, hope, say, tell ...), perhaps
// after the verb's object ("tell him", "tell ravi"). The clause must open with a subject pronoun
// and an auxiliary (he is, you will, i have): a pronoun alone may be the verb's object ("i know
// you well"). A sentence that holds "that" already is left as it is. words are the sentence's
// lower-case words after the contractions, as split at blanks.
void OpenUnmarkedComplement(const Lexicon& lexicon, std::vector<std::string>& words);

}  // namespace orunel
