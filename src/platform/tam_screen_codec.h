#pragma once
// TAM bytes as the characters the screen shows. Files and the database keep each byte as its
// Windows-1252 character, but on screen those characters would let the text layout break a Tamil word
// at a dash or a quote: there bytes 128-255 become Private Use Area code points, which have no line
// break opportunity of their own, and the TAM font carries its glyphs at both places.
#include <optional>

namespace orunel {

// Byte 128 + n is shown as U+E080 + n.
inline constexpr char32_t kTamScreenBase = 0xE000;

char32_t TamByteToScreen(unsigned char byte);
// The TAM byte a screen character stands for: a Private Use Area point of the range above, or any
// Windows-1252 character (text that reached a Tamil box in the file form); nothing otherwise.
std::optional<unsigned char> ScreenToTamByte(char32_t ch);

}  // namespace orunel
