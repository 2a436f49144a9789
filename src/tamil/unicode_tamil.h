#pragma once
// Conversion between Unicode Tamil (as people write it in the dictionary sources) and TAM text.
#include <optional>
#include <string>
#include <string_view>

namespace orunel {

// Converts UTF-8 text of Tamil letters, ASCII and raw codes written as {232 163} into TAM text.
// Returns nothing, with the reason in error, when a character cannot be converted.
std::optional<std::string> UnicodeToTam(std::string_view utf8, std::string* error = nullptr);

// The Unicode Tamil (UTF-8) of TAM text, letter by letter; codes that form no letter of the code
// table are written as {n}.
std::string TamToUnicode(std::string_view tamText);

// The Unicode Tamil (UTF-8) of one letter code (T0102 -> "கா"), or "" for an invalid code.
std::string LetterCodeToUnicode(const std::string& code);

}  // namespace orunel
