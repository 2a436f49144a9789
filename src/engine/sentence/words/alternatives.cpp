#include "engine/sentence/words/alternatives.h"

#include "engine/clause/marks.h"

namespace orunel {
namespace {

// The longest alternative the recast reads: a determiner, an adjective and a noun.
constexpr size_t kMaxAlternativeWords = 3;

// A word that ends a noun phrase: it carries a verb group's tense or mood.
bool EndsAlternative(const Lexicon& lexicon, const std::string& word, const FormsAVerb& formsAVerb) {
  return lexicon.Is(word, WordClass::Modal) || lexicon.Is(word, WordClass::Copula) ||
         lexicon.Is(word, WordClass::Auxiliary) || lexicon.Is(word, WordClass::DoAuxiliary) ||
         lexicon.Is(word, WordClass::Conjunction) ||
         (!lexicon.Is(word, WordClass::SubjectPronoun) && formsAVerb(word));
}

// A word that may end an alternative: a noun, a pronoun or a time adverb (today or tomorrow).
bool HeadsAlternative(const Lexicon& lexicon, const std::string& word, const NamesANoun& namesANoun) {
  return lexicon.Is(word, WordClass::SubjectPronoun) || lexicon.Is(word, WordClass::ObjectPronoun) ||
         lexicon.Is(word, WordClass::TimeAdverb) || namesANoun(word);
}

}  // namespace

AlternativesFound MarkAlternatives(const Lexicon& lexicon, std::vector<std::string>& words,
                                   const FormsAVerb& formsAVerb, const NamesANoun& namesANoun) {
  for (size_t opener = 0; opener + 3 < words.size(); ++opener) {
    const bool negated = words[opener] == "neither";
    if (words[opener] != "either" && !negated) continue;
    const std::string joiner = negated ? "nor" : "or";
    // The first alternative: the words up to "or"/"nor", none of them a verb.
    size_t join = opener + 1;
    while (join < words.size() && join - opener - 1 <= kMaxAlternativeWords && words[join] != joiner &&
           !EndsAlternative(lexicon, words[join], formsAVerb))
      ++join;
    const size_t firstLength = join - opener - 1;
    if (join >= words.size() || words[join] != joiner || firstLength == 0 ||
        firstLength > kMaxAlternativeWords)
      continue;
    // The second alternative must be there: a word that no verb group opens.
    if (join + 1 >= words.size() || EndsAlternative(lexicon, words[join + 1], formsAVerb)) continue;
    // The first alternative ends in its noun; the second holds one among its first words.
    bool secondHasNoun = false;
    for (size_t k = join + 1; k < words.size() && k <= join + firstLength; ++k)
      secondHasNoun = secondHasNoun || HeadsAlternative(lexicon, words[k], namesANoun);
    if (!HeadsAlternative(lexicon, words[join - 1], namesANoun) || !secondHasNoun) continue;
    // Each mark stands before its alternative, as a preposition before its noun.
    const std::string mark = MarkWord(CaseMark::Either);
    words[opener] = mark;
    words[join] = mark;
    return {true, negated};
  }
  return {};
}

bool RecastEitherOfTwo(std::vector<std::string>& words, const PluralOfNoun& pluralOf) {
  for (size_t at = 0; at + 1 < words.size(); ++at) {
    if (words[at] != "either") continue;
    const std::string plural = pluralOf(words[at + 1]);
    if (plural.empty()) continue;
    words[at + 1] = plural;
    words[at] = "two";
    for (const char* word : {"the", "of", "one", "any"})
      words.insert(words.begin() + static_cast<std::ptrdiff_t>(at), word);
    return true;
  }
  return false;
}

}  // namespace orunel
