#pragma once
// Reading the placeholder tokens that stand in a sentence for held text, and the article test.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/clause/translation_context.h"

namespace orunel {

// Every token begins with this byte, which the Translate command strips from the user's text, so
// that no typed word ("tmp00000", "Temp00000", "SSB00000") can pass for a token.
inline constexpr char kTokenMark = '\x01';
// "SSB" holds the translation of a bracketed or quoted passage and "tmp" an unchanged English
// text, both in HeldParts; "Temp" holds a word in HeldWords. The index follows in five or more digits.
inline constexpr const char* kPassagePrefix = "\x01SSB";
inline constexpr const char* kHeldTextPrefix = "\x01tmp";
inline constexpr const char* kHeldWordPrefix = "\x01Temp";
inline constexpr size_t kTokenMinDigits = 5;

// The index after prefix when text is prefix followed by five or more digits (letter case as
// given); nothing otherwise.
std::optional<size_t> TokenNumber(const std::string& text, const char* prefix);
// True for a "tmp" token.
bool IsHeldTextToken(const std::string& text);

// The held English word of a "Temp" + five digits token (letter case significant); the empty
// string for any other text or an index that holds no word.
std::string GetTempApp(const SentenceBuffers& buffers, const std::string& eword123);

// True when the word, trimmed and in lower case, is an article of the lexicon.
bool IsArt(const Lexicon& lexicon, const std::string& Eword);

// True when the text is the mark, "temp" in any letter case and a digit (a held-word token as
// clause analysis and word translation recognise it).
bool IsHeldWordToken(const std::string& text);

}  // namespace orunel
