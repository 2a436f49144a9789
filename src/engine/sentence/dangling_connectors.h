#pragma once
// Dangling connectors: a Tamil sentence that ends in a clause connector (-ததால், a conditional
// -ால், -போது, என்று, a -கொண்டே form) with no clause after it for the connector to join. Such a
// tail is what the clause rules leave when they could not structure the sentence (a verb read as a
// noun took the condition's place, a verb was left without its tense); a reader sees word salad
// there. The sentence is translated clause by clause in plain order instead.
#include <string>
#include <string_view>

#include "platform/string_map.h"

namespace orunel {

// The check, with the kinds of the words it has read. The same few words end most sentences (their
// verbs), so each word is converted to Unicode once and its kind kept; the memory is emptied when it
// grows large. The sentence translator owns one.
class DanglingConnectorCheck {
 public:
  // What one word of the output is to the check.
  enum class WordKind { None, Connector, NonFinite, Finite };

  // The TAM text holds a connector that no finite word follows.
  bool Dangles(const std::string& tam);

 private:
  WordKind KindOf(std::string_view tamWord);

  StringMap<WordKind> kept_;
};

}  // namespace orunel
