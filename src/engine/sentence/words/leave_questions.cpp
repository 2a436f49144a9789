#include "engine/sentence/words/leave_questions.h"

#include "engine/clause/marks.h"

namespace orunel {

void RecastLeaveQuestions(const Lexicon& lexicon, std::vector<std::string>& words) {
  // The modal, its subject and at least the verb.
  if (words.size() < 3) return;
  const WordClassEntry* subject = lexicon.Entry(words[1], WordClass::SubjectPronoun);
  // "Can I not ...?" asks whether one is able (என்னால் போகமுடியாதா?).
  if (!subject || IsNegation(words[2])) return;
  if (subject->person == 1 && lexicon.Is(words[0], WordClass::LeaveModal))
    words[0] = "may";
  else if (subject->person == 2 && words[0] == "could")
    words[0] = "can";
}

}  // namespace orunel
