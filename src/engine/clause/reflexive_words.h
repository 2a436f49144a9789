#pragma once
// The English reflexive pronouns (himself, ourselves, ...): as a verb's object they take the
// accusative of their stem and double the stop after it; otherwise they stress the subject.
#include <string>

#include "platform/byte_text.h"

namespace orunel {

inline bool IsReflexivePronoun(const std::string& word) {
  return IsOneOf(word, {"myself", "ourself", "ourselves", "yourself", "himself", "herself", "theirself",
                        "themself", "themselves", "itself"});
}

}  // namespace orunel
