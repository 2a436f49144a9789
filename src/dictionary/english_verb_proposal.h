#pragma once
// The English forms the verb wizard proposes: the regular spelling (english_verb_forms.h), unless the
// verb is, or is a prefix before, a verb the dictionary holds with its forms (overeat: overate,
// overeaten), whose stored forms are taken instead. And whether a verb is one the dictionary holds.
#include <string>

#include "dictionary/english_verb_forms.h"

namespace orunel {

class Dictionary;

// True when the present form has a `word` row whose wordid has a `verb` or `verbold` row (as
// IsVerbAlready); false while the dictionary is not open.
bool DictionaryHoldsVerb(Dictionary& dictionary, const std::string& present);

// Fills the five forms from the present form InVerb; an empty or all-blank InVerb leaves them as they
// are and answers false.
bool ProposeEnglishForms(Dictionary& dictionary, std::string InVerb, EnglishVerbForms& forms);

}  // namespace orunel
