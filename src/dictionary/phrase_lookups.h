#pragma once
// Lookups in table phrase, the expressions ("can", "in order to") with the words that stand for
// them (prepid). English text is matched without regard to the case of ASCII letters; % , _ and
// \ are characters like any other. When the dictionary is not open or a
// query fails, a lookup finds nothing.
#include <optional>
#include <string>

namespace orunel {

class Dictionary;

// Expressions that begin with the text.
int CountPhrasesStartingWith(Dictionary& dictionary, const std::string& text);
// Expressions that are the text.
int CountPhrasesMatching(Dictionary& dictionary, const std::string& expression);
// The prepid of the first expression stored that is the text ("" for an empty cell).
std::optional<std::string> FirstPhraseId(Dictionary& dictionary, const std::string& expression);

}  // namespace orunel
