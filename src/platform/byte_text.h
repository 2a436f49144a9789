#pragma once
// 8-bit text, TAM and Windows-1252 English alike: ASCII digits and letter case, and words. The
// English text helpers of every layer live here. Only the blank (code 32) separates words, since byte 160 is
// a Tamil glyph. Trimming the blanks is TrimBlanks in tamil/tamil_text.h.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orunel {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A-Z to a-z; every other byte (TAM glyphs, accented letters) stays as it is.
constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A Windows-1252 letter that English does not write: the accented and other Latin letters (é, ó, ß,
// Š, œ, ƒ ...), never a sign, a digit or a punctuation mark.
constexpr bool IsLetterOutsideEnglish(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0xC0) return byte != 0xD7 && byte != 0xF7;  // × and ÷ are signs
  return byte == 0x83 || byte == 0x8A || byte == 0x8C || byte == 0x8E || byte == 0x9A || byte == 0x9C ||
         byte == 0x9E || byte == 0x9F;
}

// The text with A-Z as a-z (English words are compared without regard to case).
std::string LowerAscii(std::string text);
bool EndsWith(const std::string& text, const std::string& tail);
bool StartsWith(const std::string& text, const std::string& head);
// True when word is exactly one of words.
bool IsOneOf(const std::string& word, std::initializer_list<const char*> words);

// True when find stands in text at at; ASCII letters compare without regard to case when
// ignoreCase is set. An empty find stands nowhere.
bool TextMatchesAt(const std::string& text, size_t at, std::string_view find, bool ignoreCase);
// Position of find in text from start on, ASCII letters compared without regard to case; npos when none.
size_t FindNoCase(const std::string& text, const std::string& find, size_t start = 0);
// Replaces every occurrence of find, left to right and without overlap; ASCII letters compare
// without regard to case when ignoreCase is set.
std::string ReplaceAll(const std::string& text, std::string_view find, std::string_view replacement,
                       bool ignoreCase = true);

// The line break of the panes' text.
inline constexpr const char* kLineBreak = "\r\n";

// Splits at every separator: two in a row give an empty item; "" gives one empty item.
std::vector<std::string> SplitAt(const std::string& text, char separator);

// Splits at every single blank, as SplitAt does.
inline std::vector<std::string> SplitAtBlanks(const std::string& text) {
  return SplitAt(text, ' ');
}

// The words between blanks: runs of blanks and blanks at either end give no empty word.
std::vector<std::string> WordsBetweenBlanks(const std::string& text);

// The word without the full stops and question marks at its end ("now." -> "now").
std::string_view WithoutEndMarks(std::string_view word);

// The words with one blank between each two; no words give "".
std::string JoinWithBlanks(const std::vector<std::string>& words);
// words[from, to) with one blank between each two.
std::string JoinWithBlanks(const std::vector<std::string>& words, size_t from, size_t to);
// The word added at the end of text, after one blank unless text is empty; an empty word adds nothing.
void AppendWithBlank(std::string& text, const std::string& word);

}  // namespace orunel
