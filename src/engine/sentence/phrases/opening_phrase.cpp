#include "engine/sentence/phrases/opening_phrase.h"

namespace orunel {

namespace {

// The phrase holds its preposition and at most three words (the evening, last year's festival).
constexpr size_t kLongestPhrase = 4;

}  // namespace

void MoveOpeningPhrase(const Lexicon& lexicon, std::vector<std::string>& words) {
  if (words.size() < 4 || !lexicon.EndingOf(words.front())) return;
  size_t subject = 2;
  while (subject < words.size() && subject <= kLongestPhrase &&
         !lexicon.Is(words[subject], WordClass::SubjectPronoun))
    ++subject;
  if (subject >= words.size() || subject > kLongestPhrase) return;
  // The clause ends at the first coordinator after the subject (and the phrase goes there), or
  // with the sentence.
  size_t end = subject + 1;
  while (end < words.size() && !lexicon.Is(words[end], WordClass::Coordinator)) ++end;
  if (end == subject + 1) return;  // a pronoun with nothing after it is the phrase's own noun
  std::vector<std::string> moved(words.begin() + static_cast<std::ptrdiff_t>(subject),
                                 words.begin() + static_cast<std::ptrdiff_t>(end));
  moved.insert(moved.end(), words.begin(), words.begin() + static_cast<std::ptrdiff_t>(subject));
  moved.insert(moved.end(), words.begin() + static_cast<std::ptrdiff_t>(end), words.end());
  words = std::move(moved);
}

}  // namespace orunel
