#pragma once
// A question word before a negated modal and its subject pronoun: "why can't you wait?", once
// the contraction is spelled out, reads "why can not you wait". Phrase matching takes "can not"
// for the ability it denies, and the pronoun after it was read as the verb group's object (ஏன்
// உன் இல்லை). The pronoun goes before the modal, where it stands as the subject of the ability
// (உன்னால் ஏன் ஒரு நிமிடம் காத்திருக்க முடியாது?, அவளால் நேற்று ஏன் வர முடியவில்லை?, நீ ஏன்
// வரமாட்டாய்?); the question word still asks.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// words are the sentence's lower-case English words; the lexicon gives the question words, the
// modals and the subject pronouns. True when the words were recast.
bool PutSubjectBeforeNegatedModal(const Lexicon& lexicon, std::vector<std::string>& words);

}  // namespace orunel
