#pragma once
// The clause a verb of a wish wishes for. English says the one who is to act as the verb's object
// and the act as its infinitive (he wants me to read the book); Tamil says the act as a clause of
// its own with வேண்டும், reported with என்று (நான் புத்தகத்தைப் படிக்க வேண்டும் என்று அவன்
// விரும்புகிறான்). The words are recast before phrase matching as that clause: "wants that i must
// read the book". Which verbs say a wish is their trait (verbtrait.tsv, complement "wish").
//
// "Would you like to V?" offers the act to the one asked: it asks what they want, "do you want to
// V?" (நீ நடனமாட விரும்புகிறாயா?), and is recast so before phrase matching reads "would like" as
// "want" with "you" for its object.
#include <functional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"

namespace orunel {

struct WishWords {
  // The traits of the verb a word is a form of; none for a word that is no verb.
  std::function<VerbTraits(const std::string&)> traitsOf;
  // The dictionary has a verb sense of the word.
  std::function<bool(const std::string&)> namesAVerb;
  // The dictionary has a noun sense of the word.
  std::function<bool(const std::string&)> namesANoun;
};

// words are the sentence's lower-case English words. True when the words were recast.
bool RecastWishClauses(const Lexicon& lexicon, std::vector<std::string>& words, const WishWords& dictionary);

}  // namespace orunel
