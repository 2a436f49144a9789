#pragma once
// Where a caret may stand in TAM text: before and after each Tamil letter as tamil/tamil_text.h splits
// them (a prefix vowel sign, its consonant and the signs after it are one letter), never inside one.
// Blanks and bytes that belong to no letter stand alone. No Qt: the Tamil boxes keep their carets on
// these stops (ui/common/letter_caret.h).
#include <string_view>
#include <vector>

namespace orunel {

// For each position 0..text.size(), whether the caret may stand there.
std::vector<bool> TamLetterStops(std::string_view text);

// The stop at position, or the nearest one after it (forward) or before it.
size_t TamLetterStop(std::string_view text, size_t position, bool forward);

}  // namespace orunel
