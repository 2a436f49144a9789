#pragma once
// Prosodic units (seer): a long letter, a short letter, or a short letter with the next
// vowel-bearing letter, each with the dead consonants and aytham that follow it.
#include <string>

namespace orunel {

// The letters of the last prosodic unit of TWrd (trimmed of blanks). TWrd is trimmed in place.
// LastSeerCount receives the number of units found (1 for an empty word).
std::string GetLastSeer(std::string& TWrd, int& LastSeerCount);
// The same, for a caller that does not need the count.
std::string GetLastSeer(std::string& TWrd);

}  // namespace orunel
