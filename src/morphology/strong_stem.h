#pragma once
// The stem of the strong (transitive) conjugation class: vaa zh -> vaa zh t tu.
#include <cstdint>
#include <string>

namespace orunel {

// word is trimmed in place; a two-letter word ending in nn or ll with a short first letter has that
// letter lengthened in the caller's variable too. The tense code has no effect.
std::string StrongStem(std::string& word, std::int16_t tense = 0);

}  // namespace orunel
