#pragma once
// Dangling connectors: a Tamil sentence that ends in a clause connector (-ததால், a conditional
// -ால், -போது, என்று, a -கொண்டே form) with no clause after it for the connector to join. Such a
// tail is what the clause rules leave when they could not structure the sentence (a verb read as a
// noun took the condition's place, a verb was left without its tense); a reader sees word salad
// there. The sentence is translated clause by clause in plain order instead.
#include <string>

namespace orunel {

// The TAM text holds a connector that no finite word follows.
bool HasDanglingConnector(const std::string& tam);

}  // namespace orunel
