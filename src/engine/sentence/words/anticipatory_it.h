#pragma once
// "it" that stands for the clause after it (it is easy to learn tamil): the infinitive clause is
// the subject, recast among the sentence's words before phrase matching as "to learn tamil is
// easy", which says it as its verbal noun (தமிழ் கற்றுக்கொள்வது எளிதாக இருக்கிறது), never அது.
// Only "it", a form of "be" (and a negation), one or two words that name no thing and no verb
// (easy, very hard), "to", a word that may be a verb and up to three words without a preposition:
// "it is time to go", "it is kind of you to help", "it is settling to rain" and "it is not safe to
// look at the sun" stay.
#include <functional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

struct AnticipatoryQuestions {
  // The dictionary has a verb sense of the word.
  std::function<bool(const std::string&)> namesAVerb;
  // The word names a thing or a person (time, idea): a noun, no predicate adjective.
  std::function<bool(const std::string&)> namesAThing;
  // The word is any form of a verb (settling): no predicate adjective either.
  std::function<bool(const std::string&)> formsAVerb;
};

// True when the words were recast.
bool RecastAnticipatoryIt(const Lexicon& lexicon, std::vector<std::string>& words,
                          const AnticipatoryQuestions& ask);

}  // namespace orunel
