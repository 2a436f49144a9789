#pragma once
// What a compound sentence's halves say besides their link (compound_links.h): each a rule of the
// register's clause stage, asked by the join of the halves (output/compound_sentences.h) so that the
// trace can say what it found and what it left.
#include <string>

namespace orunel {

// so_that_very: "so tall that he can touch the roof": the left half of a "so ... that" cut, its
// passed-over "so" said as "very" (it says how much; the result follows after அதனால்).
std::string SoSaidAsVery(const std::string& left);

}  // namespace orunel
