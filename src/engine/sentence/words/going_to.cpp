#include "engine/sentence/words/going_to.h"

#include "engine/clause/marks.h"

namespace orunel {
namespace {

// The tense of a form of "be"; "" for any other word.
std::string CopulaTense(const Lexicon& lexicon, const std::string& word) {
  const WordClassEntry* entry = lexicon.Entry(word, WordClass::Copula);
  return entry ? entry->tense : "";
}

}  // namespace

bool RecastGoingTo(const Lexicon& lexicon, std::vector<std::string>& words, const NamesAVerb& namesAVerb) {
  for (size_t at = 1; at + 2 < words.size(); ++at) {
    if (words[at] != "going" || !lexicon.Is(words[at + 1], WordClass::InfinitiveMarker) ||
        !namesAVerb(words[at + 2]))
      continue;
    // The "be" of the group: right before (i am going), before "not" (is not going), or opening
    // the question before its subject (are you going, is the boy going).
    size_t be = at;
    for (size_t k = at; k-- > 0 && at - k <= 3;) {
      if (!CopulaTense(lexicon, words[k]).empty()) {
        be = k;
        break;
      }
    }
    if (be == at) continue;
    const bool past = CopulaTense(lexicon, words[be]) == kPastTense;
    const bool statement = be + 1 == at;
    const bool negated = be + 2 == at && IsNegation(words[be + 1]);
    if (statement) {
      words[at] = past ? "went" : "go";
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(be));
      return true;
    }
    // A question or a negation keeps its auxiliary: "do" or "did".
    if (!negated && be != 0) continue;
    words[be] = past ? "did" : words[be] == "is" ? "does" : "do";
    words[at] = "go";
    return true;
  }
  return false;
}

}  // namespace orunel
