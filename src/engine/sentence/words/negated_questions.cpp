#include "engine/sentence/words/negated_questions.h"

#include <utility>

#include "engine/clause/marks.h"

namespace orunel {

bool PutSubjectBeforeNegatedModal(const Lexicon& lexicon, std::vector<std::string>& words) {
  // The question word, the modal, "not", the subject and at least the verb.
  if (words.size() < 5 || !lexicon.Is(words[0], WordClass::QuestionWord) ||
      !lexicon.Is(words[1], WordClass::Modal) || !IsNegation(words[2]) ||
      !lexicon.Is(words[3], WordClass::SubjectPronoun))
    return false;
  // why can not you wait: why you can not wait
  std::string subject = std::move(words[3]);
  words[3] = std::move(words[2]);
  words[2] = std::move(words[1]);
  words[1] = std::move(subject);
  return true;
}

}  // namespace orunel
