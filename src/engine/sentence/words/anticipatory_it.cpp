#include "engine/sentence/words/anticipatory_it.h"

#include "engine/clause/marks.h"

namespace orunel {
namespace {

// The predicate runs to two words (easy, very hard).
constexpr size_t kMaxPredicateWords = 2;
// The clause after its verb runs to three words (a good job).
constexpr size_t kMaxClauseWords = 3;

}  // namespace

bool RecastAnticipatoryIt(const Lexicon& lexicon, std::vector<std::string>& words,
                          const AnticipatoryQuestions& ask) {
  if (words.size() < 5 || words[0] != "it" || !lexicon.Is(words[1], WordClass::Copula)) return false;
  size_t predicate = 2;
  if (IsNegation(words[predicate])) ++predicate;
  size_t to = predicate;
  while (to < words.size() && !lexicon.Is(words[to], WordClass::InfinitiveMarker)) {
    // A noun, a closed-class word (an article, a pronoun, "so") or a preposition ends it.
    const std::string& word = words[to];
    if (ask.namesAThing(word) || ask.formsAVerb(word) || lexicon.InAnyClass(word) || lexicon.EndingOf(word))
      return false;
    ++to;
  }
  const size_t predicateWords = to - predicate;
  if (predicateWords == 0 || predicateWords > kMaxPredicateWords || to + 1 >= words.size() ||
      !ask.namesAVerb(words[to + 1]))
    return false;
  // A short clause only (to learn tamil, to find a good job): a longer one, or one with a
  // preposition, does not read as one noun before the predicate.
  if (words.size() - (to + 2) > kMaxClauseWords) return false;
  for (size_t k = to + 2; k < words.size(); ++k)
    if (lexicon.EndingOf(words[k])) return false;
  std::vector<std::string> recast(words.begin() + static_cast<std::ptrdiff_t>(to), words.end());
  recast.insert(recast.end(), words.begin() + 1, words.begin() + static_cast<std::ptrdiff_t>(to));
  words = std::move(recast);
  return true;
}

}  // namespace orunel
