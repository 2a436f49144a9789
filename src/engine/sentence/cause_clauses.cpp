#include "engine/sentence/cause_clauses.h"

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

// The position of the only word equal to word, or 0 when there is none or more than one.
size_t OnlyPosition(const std::vector<std::string>& words, const std::string& word) {
  size_t found = 0;
  for (size_t k = 0; k < words.size(); ++k) {
    if (words[k] != word) continue;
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

// The sentence's words before its ending (a full stop and blanks), and that ending.
struct SentenceWords {
  std::vector<std::string> words;
  std::string ending;
};

std::optional<SentenceWords> SplitEnding(const std::string& sentence) {
  const size_t end = sentence.find_last_not_of(" .");
  if (end == std::string::npos) return std::nullopt;
  return SentenceWords{WordsBetweenBlanks(sentence.substr(0, end + 1)), sentence.substr(end + 1)};
}

bool IsConcessionWord(const std::string& word) {
  return word == "although" || word == "though";
}

}  // namespace

void FrontConcessionClause(const Lexicon& lexicon, std::string& sentence) {
  const auto split = SplitEnding(sentence);
  if (!split || split->words.size() < 4) return;
  const std::vector<std::string>& words = split->words;

  // "even though" reads as "though".
  const size_t opener = words[0] == "even" ? 1 : 0;
  if (IsConcessionWord(words[opener])) {
    // "although Y and X": the comma after the concession has become "and".
    const size_t link = OnlyPosition(words, "and");
    if (link < opener + 3 || link + 2 > words.size() || OtherJoins(lexicon, words, opener, link)) return;
    sentence =
        OpeningWith(ClauseMark::Though) + JoinWithBlanks(words, opener + 1, words.size()) + split->ending;
    return;
  }
  size_t at = 0;
  for (size_t k = 1; k < words.size(); ++k) {
    if (!IsConcessionWord(words[k])) continue;
    if (at != 0) return;  // two of them: left as it is
    at = k;
  }
  const size_t mainEnd = at > 0 && words[at - 1] == "even" ? at - 1 : at;
  if (mainEnd < 2 || at + 3 > words.size() || OtherJoins(lexicon, words, at, at)) return;
  sentence = OpeningWith(ClauseMark::Though) + JoinWithBlanks(words, at + 1, words.size()) + " and " +
             JoinWithBlanks(words, 0, mainEnd) + split->ending;
}

void FrontCauseClause(const Lexicon& lexicon, std::string& sentence) {
  // The sentence's own ending (a full stop and blanks) stays at the end.
  const auto split = SplitEnding(sentence);
  if (!split || split->words.size() < 4) return;
  const std::vector<std::string>& words = split->words;
  const std::string& ending = split->ending;

  if (words.front() == "because") {
    // "because Y and X": the comma after the cause has become "and".
    const size_t link = OnlyPosition(words, "and");
    if (link < 3 || link + 2 > words.size() || words[1] == "of" || OtherJoins(lexicon, words, 0, link))
      return;
    if (words[link + 1] == "please") return;
    sentence = OpeningWith(ClauseMark::Because) + JoinWithBlanks(words, 1, words.size()) + ending;
    return;
  }
  size_t at = 0;
  for (size_t k = 1; k < words.size(); ++k)
    if (words[k] == "because") at = k;
  if (at < 2 || at + 2 > words.size() || words[at + 1] == "of" || OtherJoins(lexicon, words, at, at)) return;
  if (words.front() == "please") return;
  sentence = OpeningWith(ClauseMark::Because) + JoinWithBlanks(words, at + 1, words.size()) + " and " +
             JoinWithBlanks(words, 0, at) + ending;
}

}  // namespace orunel
