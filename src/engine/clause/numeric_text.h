#pragma once
// The numeric-string test used for words that no dictionary table holds.
#include <string>

namespace orunel {

// True for a decimal number with optional surrounding blanks, sign, decimal point and exponent:
// "12", "-3.5", ".5", "1e3", " 7 ". False for the empty string.
bool IsNumericText(const std::string& text);

// True for a number as a sentence writes it: numeric text, or a whole number with its thousands
// grouped by commas and an optional fraction ("1,000", "-12,500,000", "2,500.75"). A list written
// without blanks ("1,2") is not a number.
bool IsNumberWord(const std::string& word);

}  // namespace orunel
