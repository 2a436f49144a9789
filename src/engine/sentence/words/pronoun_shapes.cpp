#include "engine/sentence/words/pronoun_shapes.h"

#include <algorithm>

#include "engine/clause/marks.h"

namespace orunel {
namespace {

// Nothing of the clause follows the word at `at`: the sentence ends, or another clause is joined.
bool EndsTheClause(const Lexicon& lexicon, const std::vector<std::string>& words, size_t at) {
  return at + 1 == words.size() || lexicon.Is(words[at + 1], WordClass::Coordinator);
}

// "than I", "than she does", "than he is": the pronoun compared takes its object form, and an
// auxiliary or copula that stands for the verb compared goes (Tamil compares the persons alone). A pronoun
// with a verb after it ("than we expected") is a clause of its own and is left as it is.
void ObjectFormAfterThan(const Lexicon& lexicon, std::vector<std::string>& words) {
  for (size_t at = 1; at < words.size(); ++at) {
    if (words[at - 1] != "than") continue;
    const WordClassEntry* subject = lexicon.Entry(words[at], WordClass::SubjectPronoun);
    if (!subject || subject->object.empty()) continue;
    const bool auxiliaryAfter =
        at + 1 < words.size() &&
        (lexicon.Is(words[at + 1], WordClass::DoAuxiliary) || lexicon.Is(words[at + 1], WordClass::Copula)) &&
        EndsTheClause(lexicon, words, at + 1);
    if (!auxiliaryAfter && !EndsTheClause(lexicon, words, at)) continue;
    words[at] = subject->object;
    if (auxiliaryAfter) words.erase(words.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  }
}

// An object pronoun after "of" that ends the clause owns the noun before it (a picture of me: my
// picture), where an article opens that noun and the noun names a thing, not a quantity (a lot of
// them, the two of us stay).
const WordClassEntry* ObjectOwner(const Lexicon& lexicon, const std::vector<std::string>& words, size_t at,
                                  const NamesAThing& namesAThing) {
  const WordClassEntry* owner = lexicon.Entry(words[at + 1], WordClass::ObjectPronoun);
  if (!owner || owner->possessive.empty() || !EndsTheClause(lexicon, words, at + 1)) return nullptr;
  if (at < 2 || !lexicon.Is(words[at - 2], WordClass::Article) || !namesAThing) return nullptr;
  const std::string& noun = words[at - 1];
  if (lexicon.Is(noun, WordClass::Quantifier) || !namesAThing(noun)) return nullptr;
  return owner;
}

// "a friend of mine": the owner goes before the noun as its possessive (my friend), in place of
// the article when one opens the phrase within the three words before "of". "his", a possessive
// before a noun too, counts only where no noun can follow it (the name of his father stays).
void PossessiveBeforeNoun(const Lexicon& lexicon, std::vector<std::string>& words,
                          const NamesAThing& namesAThing) {
  for (size_t at = 1; at + 1 < words.size(); ++at) {
    if (words[at] != "of") continue;
    const std::string& ownerWord = words[at + 1];
    const WordClassEntry* owner = lexicon.Entry(ownerWord, WordClass::PossessivePronoun);
    if (owner && lexicon.Is(ownerWord, WordClass::Possessive) && !EndsTheClause(lexicon, words, at + 1))
      continue;
    if (!owner || owner->possessive.empty()) owner = ObjectOwner(lexicon, words, at, namesAThing);
    if (!owner || owner->possessive.empty()) continue;
    const std::string possessive = owner->possessive;
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(at),
                words.begin() + static_cast<std::ptrdiff_t>(at) + 2);
    size_t article = at;
    for (size_t k = at; k-- > 0 && at - k <= 3;)
      if (lexicon.Is(words[k], WordClass::Article)) {
        article = k;
        break;
      }
    if (article < at)
      words[article] = possessive;
    else
      words.insert(words.begin() + static_cast<std::ptrdiff_t>(at) - 1, possessive);
  }
}

// "all of us": Tamil counts the persons with அனைவர் after the pronoun, which keeps its clitic
// after any case (நாம் அனைவரும், நம் அனைவரையும், நம் அனைவரையும்விட; never நம்மின்
// அனைத்து). "you" and "them" stay: their Tamil number is the user's choice (நீ or நீங்கள், அவை). Opening the
// clause, the phrase is its subject and the pronoun stays the subject (we everyone); elsewhere the pronoun
// owns the count (our everyone). The count is a mark, so that no rule takes it for a typed "everyone".
void CountedPersons(const Lexicon& lexicon, std::vector<std::string>& words) {
  for (size_t at = 0; at + 2 < words.size(); ++at) {
    if (words[at] != "all" || words[at + 1] != "of") continue;
    const WordClassEntry* pronoun = lexicon.Entry(words[at + 2], WordClass::ObjectPronoun);
    if (!pronoun || pronoun->person != 1 || pronoun->number != "plural" || pronoun->possessive.empty() ||
        pronoun->pronoun.empty())
      continue;
    const bool opensClause = at == 0 || lexicon.Is(words[at - 1], WordClass::Coordinator) ||
                             lexicon.Is(words[at - 1], WordClass::Conjunction);
    words[at] = opensClause ? pronoun->pronoun : pronoun->possessive;
    words[at + 1] = MarkWord(PhraseMark::Everyone);
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(at) + 2);
  }
}

// "all the students", "all of the books", "both the boys": Tamil counts the noun itself (எல்லா
// மாணவர்களும், இரண்டு பையன்களும்), so the article, and "of" before it, go before a plural noun
// ("all the time" and "all the best" stay whole) that is no verb form too (all the books keeps
// its article, which tells the noun).
void AllBeforeItsNoun(const Lexicon& lexicon, std::vector<std::string>& words, const NamesAThing& namesMany,
                      const NamesAThing& formsAVerb) {
  for (size_t at = 0; at + 2 < words.size(); ++at) {
    if (words[at] != "all" && words[at] != "both") continue;
    const size_t article = words[at + 1] == "of" ? at + 2 : at + 1;
    if (article + 1 >= words.size() || words[article] != "the" ||
        !lexicon.Is(words[article], WordClass::Article) || !namesMany || !namesMany(words[article + 1]) ||
        !formsAVerb || formsAVerb(words[article + 1]))
      continue;
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                words.begin() + static_cast<std::ptrdiff_t>(article) + 1);
  }
}

// "this one", "that one" standing alone are the demonstrative pronoun (இது என்னுடையது, அதைவிட;
// never இந்த ஒன்று, அந்த ஒன்றைவிட): "one" goes where the clause ends after it or a copula,
// an auxiliary or "than" follows (that one of them stays).
void DemonstrativeForOne(const Lexicon& lexicon, std::vector<std::string>& words) {
  for (size_t at = 0; at + 1 < words.size(); ++at) {
    const WordClassEntry* demonstrative = lexicon.Entry(words[at], WordClass::Demonstrative);
    if (!demonstrative || demonstrative->number == "plural" || words[at + 1] != "one") continue;
    const bool standsAlone = EndsTheClause(lexicon, words, at + 1) || words[at + 2] == "than" ||
                             lexicon.Is(words[at + 2], WordClass::Copula) ||
                             lexicon.Is(words[at + 2], WordClass::Auxiliary);
    if (standsAlone) words.erase(words.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  }
}

// "both of them" opening its clause is its subject "they both" (அவை இரண்டும் வந்தன; never
// அவற்றின் இரண்டும்). Elsewhere, and for persons of the first and second person (இருவரும்), it
// stays.
void BothOfThemAsSubject(const Lexicon& lexicon, std::vector<std::string>& words) {
  if (words.size() < 4 || words[0] != "both" || words[1] != "of") return;
  const WordClassEntry* pronoun = lexicon.Entry(words[2], WordClass::ObjectPronoun);
  if (!pronoun || pronoun->person != 3 || pronoun->number != "plural" || pronoun->pronoun.empty()) return;
  words[0] = pronoun->pronoun;
  words[1] = "both";
  words.erase(words.begin() + 2);
}

}  // namespace

void RecastPronounShapes(const Lexicon& lexicon, std::vector<std::string>& words,
                         const NamesAThing& namesAThing, const NamesAThing& namesMany,
                         const NamesAThing& formsAVerb) {
  CountedPersons(lexicon, words);
  BothOfThemAsSubject(lexicon, words);
  DemonstrativeForOne(lexicon, words);
  AllBeforeItsNoun(lexicon, words, namesMany, formsAVerb);
  ObjectFormAfterThan(lexicon, words);
  PossessiveBeforeNoun(lexicon, words, namesAThing);
}

}  // namespace orunel
