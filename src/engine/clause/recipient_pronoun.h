#pragma once
// The object pronouns that stand as the recipient of a verb with two objects when a bare noun
// follows them ("gave them food", "show me your ticket"): those that cannot be read as a
// possessive ("her", "its") or as a subject ("it").
#include <string>

namespace orunel {

inline bool IsRecipientPronoun(const std::string& word) {
  return word == "me" || word == "us" || word == "him" || word == "them" || word == "you";
}

}  // namespace orunel
