#pragma once
// Prepositions that English also uses as adverbs ("the dog ran outside"). With no word
// before them to take the case ending, they read as the Tamil adverb instead of a dangling ending.
#include <optional>
#include <string>

namespace orunel {

// The Tamil adverb of a preposition standing without an object; none for the other prepositions.
std::optional<std::string> AdverbReading(const std::string& preposition);

}  // namespace orunel
