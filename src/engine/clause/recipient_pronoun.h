#pragma once
// The object pronouns that stand as the recipient of a verb with two objects when a bare noun
// follows them ("gave them food", "show me your ticket"): those of a person (not "it", which may
// be the subject of what follows) that cannot be read as a possessive ("her").
#include <string>

#include "dictionary/lexicon.h"

namespace orunel {

inline bool IsRecipientPronoun(const Lexicon& lexicon, const std::string& word) {
  const WordClassEntry* pronoun = lexicon.Entry(word, WordClass::ObjectPronoun);
  return pronoun && pronoun->rational && !lexicon.Is(word, WordClass::Possessive);
}

}  // namespace orunel
