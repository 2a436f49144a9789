#include "engine/sentence/words/cause_clauses.h"

#include <optional>
#include <vector>

#include "engine/clause/marks.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// A word that joins clauses: with one of these besides the cause, the sentence is compound
// already and the cut would not know which clause the cause belongs to.
bool JoinsClauses(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Conjunction) || lexicon.Is(word, WordClass::Relative) ||
         ClauseMarkOf(word) == ClauseMark::When;
}

// The position of the only word of the class, or 0 when there is none or more than one.
size_t OnlyPosition(const Lexicon& lexicon, const std::vector<std::string>& words, WordClass wordClass) {
  size_t found = 0;
  for (size_t k = 0; k < words.size(); ++k) {
    if (!lexicon.Is(words[k], wordClass)) continue;
    if (found != 0) return 0;
    found = k;
  }
  return found;
}

bool OtherJoins(const Lexicon& lexicon, const std::vector<std::string>& words, size_t keepA, size_t keepB) {
  for (size_t k = 0; k < words.size(); ++k)
    if (k != keepA && k != keepB && JoinsClauses(lexicon, words[k])) return true;
  return false;
}

// The sentence's words before its ending (the full stops at its end, on the last word or standing
// alone), and that ending, which stays at the end whatever moves.
struct SentenceWords {
  std::vector<std::string> words;
  std::string stops;              // the full stops on the last word
  std::vector<std::string> tail;  // the words of full stops alone after it

  // words[from, to).
  std::vector<std::string> Slice(size_t from, size_t to) const {
    return {words.begin() + static_cast<std::ptrdiff_t>(from),
            words.begin() + static_cast<std::ptrdiff_t>(to)};
  }
  // The recast words with the ending back at their end.
  std::vector<std::string> Ended(std::vector<std::string> recast) const {
    if (!recast.empty()) recast.back() += stops;
    recast.insert(recast.end(), tail.begin(), tail.end());
    return recast;
  }
};

bool OnlyStops(const std::string& word) {
  return word.find_first_not_of('.') == std::string::npos;
}

std::optional<SentenceWords> SplitEnding(const std::vector<std::string>& sentenceWords) {
  SentenceWords split;
  split.words = sentenceWords;
  std::vector<std::string>& words = split.words;
  while (!words.empty() && OnlyStops(words.back())) {
    split.tail.insert(split.tail.begin(), words.back());
    words.pop_back();
  }
  if (words.empty()) return std::nullopt;
  const size_t kept = words.back().find_last_not_of('.') + 1;
  split.stops = words.back().substr(kept);
  words.back().erase(kept);
  return split;
}

// The words joined by the clause mark at the front.
std::vector<std::string> Opened(ClauseMark mark, std::vector<std::string> words) {
  words.insert(words.begin(), MarkWord(mark));
  return words;
}

// first, "and", then second.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.emplace_back("and");
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

void FrontConcessionClause(const Lexicon& lexicon, std::vector<std::string>& sentenceWords) {
  const auto split = SplitEnding(sentenceWords);
  if (!split || split->words.size() < 4) return;
  const std::vector<std::string>& words = split->words;

  // "even though" reads as "though".
  const size_t opener = words[0] == "even" ? 1 : 0;
  if (lexicon.Is(words[opener], WordClass::Concessive)) {
    // "although Y and X": the comma after the concession has become "and".
    const size_t link = OnlyPosition(lexicon, words, WordClass::AdditiveCoordinator);
    if (link < opener + 3 || link + 2 > words.size() || OtherJoins(lexicon, words, opener, link)) return;
    sentenceWords = split->Ended(Opened(ClauseMark::Though, split->Slice(opener + 1, words.size())));
    return;
  }
  size_t at = 0;
  for (size_t k = 1; k < words.size(); ++k) {
    if (!lexicon.Is(words[k], WordClass::Concessive)) continue;
    if (at != 0) return;  // two of them: left as it is
    at = k;
  }
  const size_t mainEnd = at > 0 && words[at - 1] == "even" ? at - 1 : at;
  if (mainEnd < 2 || at + 3 > words.size() || OtherJoins(lexicon, words, at, at)) return;
  sentenceWords = split->Ended(
      Opened(ClauseMark::Though, Joined(split->Slice(at + 1, words.size()), split->Slice(0, mainEnd))));
}

void FrontCauseClause(const Lexicon& lexicon, std::vector<std::string>& sentenceWords) {
  // The sentence's own ending (its full stops) stays at the end.
  const auto split = SplitEnding(sentenceWords);
  if (!split || split->words.size() < 4) return;
  const std::vector<std::string>& words = split->words;

  if (words.front() == "because") {
    // "because Y and X": the comma after the cause has become "and".
    const size_t link = OnlyPosition(lexicon, words, WordClass::AdditiveCoordinator);
    if (link < 3 || link + 2 > words.size() || words[1] == "of" || OtherJoins(lexicon, words, 0, link))
      return;
    if (lexicon.Is(words[link + 1], WordClass::RequestMarker)) return;
    sentenceWords = split->Ended(Opened(ClauseMark::Because, split->Slice(1, words.size())));
    return;
  }
  size_t at = 0;
  for (size_t k = 1; k < words.size(); ++k)
    if (words[k] == "because") at = k;
  if (at < 2 || at + 2 > words.size() || words[at + 1] == "of" || OtherJoins(lexicon, words, at, at)) return;
  if (lexicon.Is(words.front(), WordClass::RequestMarker)) return;
  sentenceWords = split->Ended(
      Opened(ClauseMark::Because, Joined(split->Slice(at + 1, words.size()), split->Slice(0, at))));
}

}  // namespace orunel
