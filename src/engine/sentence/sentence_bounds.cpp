/*
 * Counts blank-separated words so overlong sentences can be left out, words the status message for
 * them, and turns progress into a percentage.
 */
#include "engine/sentence/sentence_bounds.h"

namespace orunel {

long long WordCount(const std::string& sentence) {
  long long words = 0;
  bool inWord = false;
  for (char c : sentence) {
    const bool blank = c == ' ';
    // A word starts at each non-blank after a blank or at the start, so "  a  b" counts 2.
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

std::string LongSentenceMessage() {
  return "A sentence of more than " + std::to_string(kMaxSentenceWords) + " words was left out";
}

int ProgressPercent(long long i, long long n) {
  if (n <= 0) return 0;
  // The division truncates: 3 of 8 gives 37.
  return static_cast<int>(i * 100 / n);
}

}  // namespace orunel
