/*
 * Thin wrappers that count, take and drop letters through the tamil_text functions, so a word is
 * handled letter by letter rather than byte by byte. Each wrapper takes its word by value.
 */
#include "morphology/verb_letters.h"

#include <vector>

#include "tamil/tamil_text.h"

namespace orunel {

int LetterCount(std::string word) {
  return TamilLen(word, -1);
}

std::string LastLetter(std::string word) {
  return TamilRight(word, 1);
}

std::string LetterBeforeLast(std::string word) {
  const std::vector<std::string> letters = SplitTamilLetters(word);
  if (letters.size() < 2) return "";
  return letters[letters.size() - 2];
}

std::string SecondToLastLetter(std::string word) {
  const std::vector<std::string> letters = SplitTamilLetters(word);
  if (letters.empty()) return "";
  // A one-letter word has no letter before its last one, so index 0 returns that letter itself.
  return letters[letters.size() >= 2 ? letters.size() - 2 : 0];
}

std::string LastLetters(std::string word, int n) {
  return TamilRight(word, n);
}

std::string WithoutLastLetters(std::string word, int n) {
  return TamilDropRight(word, n);
}

}  // namespace orunel
