#include "engine/sentence/cause_clauses.h"

#include <vector>

#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// A word that joins clauses: with one of these besides the cause, the sentence is compound
// already and the cut would not know which clause the cause belongs to.
bool JoinsClauses(const std::string& word) {
  return IsOneOf(
      word, {"and",  "but",    "or",       "so",    "because", "since",  "if",    "unless", "when", "while",
             "that", "though", "although", "until", "till",    "before", "after", "which",  "who",  "owhen"});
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

bool OtherJoins(const std::vector<std::string>& words, size_t keepA, size_t keepB) {
  for (size_t k = 0; k < words.size(); ++k)
    if (k != keepA && k != keepB && JoinsClauses(words[k])) return true;
  return false;
}

}  // namespace

void FrontCauseClause(std::string& sentence) {
  // The sentence's own ending (a full stop and blanks) stays at the end.
  const size_t end = sentence.find_last_not_of(" .");
  if (end == std::string::npos) return;
  const std::string ending = sentence.substr(end + 1);
  const std::vector<std::string> words = WordsBetweenBlanks(sentence.substr(0, end + 1));
  if (words.size() < 4) return;

  if (words.front() == "because") {
    // "because Y and X": the comma after the cause has become "and".
    const size_t link = OnlyPosition(words, "and");
    if (link < 3 || link + 2 > words.size() || words[1] == "of" || OtherJoins(words, 0, link)) return;
    if (words[link + 1] == "please") return;
    sentence = "obecause " + JoinWithBlanks(words, 1, words.size()) + ending;
    return;
  }
  size_t at = 0;
  for (size_t k = 1; k < words.size(); ++k)
    if (words[k] == "because") at = k;
  if (at < 2 || at + 2 > words.size() || words[at + 1] == "of" || OtherJoins(words, at, at)) return;
  if (words.front() == "please") return;
  sentence = "obecause " + JoinWithBlanks(words, at + 1, words.size()) + " and " +
             JoinWithBlanks(words, 0, at) + ending;
}

}  // namespace orunel
