#pragma once
// Conversion between Unicode Tamil (as people write it in the dictionary sources) and TAM text.
#include <optional>
#include <string>
#include <string_view>

namespace orunel {

// True for a code point of the Unicode Tamil block.
constexpr bool IsUnicodeTamil(char32_t ch) {
  return ch >= 0x0B80 && ch <= 0x0BFF;
}

// Converts UTF-8 text of Tamil letters, ASCII and raw codes written as {232 163} into TAM text.
// Returns nothing, with the reason in error, when a character cannot be converted.
std::optional<std::string> UnicodeToTam(std::string_view utf8, std::string* error = nullptr);

// Converts Unicode Tamil text from another program (the clipboard) into TAM text: "{" is plain text
// here, a sign or symbol standing alone takes its code, "\r" is dropped, and every character with no
// TAM form (Latin letters, whose bytes are Tamil letters in TAM, and malformed UTF-8 included) is
// left out; digits and ASCII punctuation stay. leftOut tells how many were left out.
std::string UnicodeToTamLeavingOut(std::string_view utf8, int& leftOut);

// The Unicode Tamil (UTF-8) of TAM text, letter by letter; codes that form no letter of the code
// table are written as {n}.
std::string TamToUnicode(std::string_view tamText);

// The Unicode Tamil (UTF-8) of TAM text for other programs to read: as TamToUnicode, but a sign or
// symbol standing alone is its Unicode character, a code that keeps its Windows-1252 character
// (quotes, bullet, copyright) is that character, and any other code that forms no letter is left out
// (and counted in leftOut when given).
std::string TamToPlainUnicode(std::string_view tamText, int* leftOut = nullptr);

// The code point that ends before the last tailBytes bytes of UTF-8 text, as its bytes ("" at the
// start): what stands before an ending (வந்தபோது: த before போது).
std::string_view CodePointBefore(std::string_view utf8, size_t tailBytes);

// True for the UTF-8 bytes of one Unicode Tamil consonant letter, U+0B95 to U+0BB9 (க to ஹ).
bool IsUnicodeTamilConsonant(std::string_view codePoint);

// The Unicode Tamil (UTF-8) of one letter code (T0102 -> "கா"), or "" for an invalid code.
std::string LetterCodeToUnicode(const std::string& code);

}  // namespace orunel
