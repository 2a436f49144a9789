#pragma once
// Letters that have no 8-bit form (Ł, ź, 中, emoji) inside 8-bit English text. The translator reads
// 8-bit text; such a letter is carried through it spelled out, as the spelling mark, its code point in
// decimal digits and the mark again, so that the word holding it stays one word (a name kept as it is)
// and comes out again as the letter it was.
#include <string>
#include <string_view>

namespace orunel {

// No typed character gives these bytes: the text's own U+0003 and U+0004 are spelled out as a letter
// without an 8-bit form is.
inline constexpr char kSpelledLetterMark = '\x03';
// In the translator's Tamil (TAM) output, a name kept as it is stands between two of these: its bytes
// are English (Windows-1252 with spelled letters), not TAM glyph codes.
inline constexpr char kKeptTextMark = '\x04';

// The spelled form of ch: mark, decimal code point, mark.
std::string SpelledLetter(char32_t ch);
// True when the text holds a spelled letter's mark.
bool HoldsSpelledLetter(std::string_view text);

// The English text as the translator's output carries a name kept as it is.
std::string KeptText(std::string_view english);

// UTF-8 -> 8-bit English text: Windows-1252 characters as their bytes, every other character (and the
// mark's own character) spelled out. Malformed UTF-8 reads as U+FFFD, which is spelled out too.
std::string Utf8ToSpelledBytes(std::string_view utf8);
// 8-bit English text -> UTF-8: bytes as their Windows-1252 characters, spelled letters as the letters
// they spell. A mark that spells no valid code point is left out, and the digits after it stay.
std::string SpelledBytesToUtf8(std::string_view bytes);
// The plain 8-bit form of the text, for a reader that knows no spelled letters: each spelled letter
// (and each mark that spells none) is '?', as 8-bit text writes a character it has no byte for.
std::string SpelledLettersAsQuestionMarks(std::string_view bytes);

}  // namespace orunel
