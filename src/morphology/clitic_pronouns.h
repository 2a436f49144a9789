#pragma once
// Indefinite pronouns made of a question word and a clitic (எதுவும், யாரும், யாரோ, ஏதோ, ஏதாவது,
// யாராவது) and எல்லாம் take a case ending on their stem, before the clitic: எதையும், யாருக்கும்,
// யாரையோ, எதையாவது, எல்லாவற்றையும் (never எதுவுமை, யாரோவை, யாருமுக்கு).
#include <optional>
#include <string>

namespace orunel {

struct CliticPronoun {
  std::string stem;  // what the case ending joins: எது, யார், எல்லாவற்று
  std::string accusative;  // the stem's everyday accusative (எதை, where the joining rules give எதனை)
  std::string clitic;  // what follows the ending: உம், ஓ, ஆவது
};

// The parts of such a pronoun (the whole word, TAM text); nothing for any other word.
std::optional<CliticPronoun> SplitCliticPronoun(const std::string& word);

// The pronoun with ending, a case ending or an ending and its postposition (ஐப் பற்றி), already
// joined to the stem: the clitic goes on its last word (எதைப் பற்றியும், யாருக்கும்).
std::string WithClitic(const std::string& joined, const std::string& clitic);

}  // namespace orunel
