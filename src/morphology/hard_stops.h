#pragma once
// The hard stops k, c, t, th, p and rr by their consonant index (letter_parts.h): a stop after a
// case ending or a short word doubles, and a word's last u after one is the short u.
#include <array>

namespace orunel {

inline constexpr std::array<int, 6> kHardStopConsonants = {1, 3, 5, 7, 9, 17};

constexpr bool IsHardStopConsonant(int consonant) {
  for (int stop : kHardStopConsonants)
    if (stop == consonant) return true;
  return false;
}

}  // namespace orunel
