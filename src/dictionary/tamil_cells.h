#pragma once
// What a Tamil cell of the dictionary may hold. A cell goes as it is into the Tamil pane, which lays
// out a word in time that grows faster than its length (a cell of 2,000,000 letters held the window
// for minutes) and shows a control byte as garbage: a cell longer than a word can be, or holding a
// byte TAM text does not hold, is no meaning, and its row is refused where it is read.
#include <cstddef>
#include <string>
#include <string_view>

namespace orunel {

// As long as the longest word Open loads into a pane (and the compiler's longest source cell); the
// shipped dictionary's longest Tamil cell is a phrase of about 60 letters.
inline constexpr size_t kLongestTamilCell = 4096;

// "" when the TAM text can be a dictionary meaning: at most kLongestTamilCell bytes, every byte a TAM
// code stored text holds (platform/tam_codes.h: no control byte). Else why not, e.g. "its Tamil is 2000000
// bytes long (at most 4096)".
std::string TamilCellProblem(std::string_view tam);

}  // namespace orunel
