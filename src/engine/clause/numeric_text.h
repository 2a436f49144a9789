#pragma once
// The numeric-string test used for words that no dictionary table holds.
#include <string>

namespace orunel {

// True for a decimal number with optional surrounding blanks, sign, decimal point and exponent:
// "12", "-3.5", ".5", "1e3", " 7 ". False for the empty string.
bool IsNumericText(const std::string& text);

}  // namespace orunel
