#pragma once
// The garbled tails of a Tamil translation: a clause connector emitted without the clause it joins.
// A connector (-ததால், -வதால், a conditional -ால், -போது, என்று) ends its sentence or is followed by
// nothing finite; a -கொண்டே clause runs into such a connector; a copula is stacked on a copula
// ("இருக்காக இருந்ததால்"). A reader sees word salad there; the quality tool counts them so that the
// count can be held at zero.
#include <string>
#include <string_view>
#include <vector>

namespace orunel {

struct GarbledTail {
  std::string words;  // the connector and what follows it to the sentence end, without punctuation
  std::string why;    // "dangling connector", "-கொண்டே clause without its verb", "doubled copula"
};

// The garbled tails of a Unicode Tamil (UTF-8) text, in order; at most one per sentence (a sentence
// ends at . ? ! or ;).
std::vector<GarbledTail> FindGarbledTails(std::string_view unicodeTamil);

}  // namespace orunel
