#pragma once
// Letter-level helpers the verb generator and its companions share.
#include <string>

#include "morphology/letter_parts.h"

namespace orunel {

// The letter is consonant cc with vowel vv (a glyph without a letter code matches nothing).
inline bool HasParts(const LetterParts& letter, int cc, int vv) {
  return letter.cc == cc && letter.vv == vv;
}

int LetterCount(std::string word);
std::string LastLetter(std::string word);
// The letter before the last one; "" for a word of fewer than two letters.
std::string LetterBeforeLast(std::string word);
// The second-to-last letter, or the only letter of a one-letter word ("" when empty).
std::string SecondToLastLetter(std::string word);
std::string LastLetters(std::string word, int n);
std::string WithoutLastLetters(std::string word, int n);

}  // namespace orunel
