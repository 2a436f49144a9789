#pragma once
// The irregular verbs: recognising a root that ends in one, and building its forms from the
// stored paradigm.
#include <string>

#include "morphology/verb_codes.h"

namespace orunel {

// "" when RootWord does not end in an irregular verb; otherwise the number of letters of the tail
// followed by the tail itself ("1" + poo). RootWord is trimmed of blanks in place.
std::string VerbFilter(std::string& RootWord);

// The form of the irregular tail RootWord for the codes in args (only Tense, Person, Cnt and
// Gender are read; nothing is written back). "" for a root without a paradigm and for the forms
// the paradigms do not hold (negative future, codes above 3). The past relative participle is the
// paradigm's stored one.
std::string SpTamilVerb(std::string& RootWord, VerbArgs& args);

}  // namespace orunel
