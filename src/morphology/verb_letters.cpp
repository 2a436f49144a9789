#include "morphology/verb_letters.h"

#include "tamil/tamil_text.h"

namespace orunel {

int LetterCount(std::string word) {
  return TamilLen(word, -1);
}

std::string LastLetter(std::string word) {
  return TamilRight(word, 1);
}

std::string LetterBeforeLast(std::string word) {
  const int n = TamilSplit(word);
  if (n < 2) return "";
  return TamilLetters()[static_cast<size_t>(n - 1)];
}

std::string SecondToLastLetter(std::string word) {
  const int n = TamilSplit(word);
  if (n == 0) return "";
  return TamilLetters()[static_cast<size_t>(n >= 2 ? n - 1 : 1)];
}

std::string LastLetters(std::string word, int n) {
  return TamilRight(word, n);
}

std::string WithoutLastLetters(std::string word, int n) {
  return TamilDropRight(word, n);
}

}  // namespace orunel
