#pragma once
// "either X or Y" and "neither X nor Y" between two words or short noun phrases: each alternative
// takes the doubt clitic ஓ (either you or I must go: நீயோ நானோ போகவேண்டும்), "either" and
// "neither" go, and "neither" leaves its negation pending for the verb group (neither my brother
// nor my sister came: என் சகோதரனோ என் சகோதரியோ வரவில்லை). Two clauses (either you go or I go)
// stay as they are.
#include <functional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

// Whether a word of the sentence may be a form of a verb (came, go, books).
using FormsAVerb = std::function<bool(const std::string&)>;
// Whether a word is a noun of the dictionary, of a person or a thing (brother, tea, books).
using NamesANoun = std::function<bool(const std::string&)>;
// The plural of a noun of the dictionary (book: books); "" for a word that is no such noun.
using PluralOfNoun = std::function<std::string(const std::string&)>;

// What the recast found: whether it marked a pair, and whether the pair was negated (neither).
struct AlternativesFound {
  bool marked = false;
  bool negated = false;
};

// words are the sentence's lower-case English words. The first alternative is one to three words
// without a verb, a modal, an auxiliary or a form of "be" among them; a word of those after the
// joiner leaves the pair as it is (either you go or i go: two clauses). Each alternative ends in a
// noun, a pronoun or a time adverb: two adjectives (neither hostile nor friendly) are left as they
// are, as the clitic does not join an adjective.
AlternativesFound MarkAlternatives(const Lexicon& lexicon, std::vector<std::string>& words,
                                   const FormsAVerb& formsAVerb, const NamesANoun& namesANoun);

// "either" before a noun with no alternatives after it picks one of two: "either book" is recast as
// "any one of the two books" (இரண்டு புத்தகங்களில் ஏதாவது ஒன்று). True when it recast one.
bool RecastEitherOfTwo(std::vector<std::string>& words, const PluralOfNoun& pluralOf);

}  // namespace orunel
