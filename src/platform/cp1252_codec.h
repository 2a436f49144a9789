#pragma once
// The Windows-1252 code page between 8-bit TAM bytes and Unicode: each byte is the character
// Windows-1252 assigns to it; bytes it leaves undefined map to the C1 code point of that value.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orunel {

char32_t Cp1252ToUnicode(unsigned char byte);
// The byte whose Windows-1252 character is ch, or nothing when no byte maps to it.
std::optional<unsigned char> UnicodeToCp1252(char32_t ch);

// Byte string -> UTF-8 text.
std::string Cp1252ToUtf8(std::string_view bytes);
// UTF-8 text -> byte string; a character outside Windows-1252 (or malformed UTF-8) becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// UTF-8 helpers shared by the readers of UTF-8 sources. Decoding is strict: a byte that starts no
// valid sequence (an overlong form, a surrogate, a code point above U+10FFFF, a cut-off sequence)
// gives U+FFFD and sets malformed, and decoding goes on at the next byte.
std::u32string DecodeUtf8(std::string_view utf8, bool* malformed = nullptr);
// The valid UTF-8 sequence that starts at bytes[at]: its character and length in bytes; length 0
// when none starts there.
struct Utf8Sequence {
  char32_t ch = 0;
  size_t length = 0;
};
Utf8Sequence Utf8SequenceAt(std::string_view bytes, size_t at);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace orunel
