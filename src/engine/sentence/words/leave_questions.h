#pragma once
// Questions that ask leave or a favour, recast among the sentence's words before phrase
// matching. A modal of leave that opens a question before I or we asks leave, as "may" does:
// "can I go?", "shall we go?", "could I use your phone?" (நான் போகலாமா?). "Could you ...?" asks
// a favour, as "can you ...?" does (உன்னால் எனக்கு உதவமுடியுமா?), never the future (நீ
// உதவுவாயா?). After question words the modal keeps its own sense (என்னால் என்ன செய்யமுடியும்?).
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// words are the sentence's lower-case English words; the lexicon gives the modals of leave and
// the subject pronouns' persons.
void RecastLeaveQuestions(const Lexicon& lexicon, std::vector<std::string>& words);

}  // namespace orunel
