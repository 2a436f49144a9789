#pragma once
// Placeholder tokens: a prefix and a five-digit index with leading zeros. "SSB" holds the
// translation of a bracketed or quoted passage and "tmp" an unchanged English text, both in
// HeldParts; "Temp" holds a word in HeldWords.
#include <optional>
#include <string>

namespace orunel {

inline constexpr const char* kPassagePrefix = "SSB";
inline constexpr const char* kHeldTextPrefix = "tmp";
inline constexpr const char* kHeldWordPrefix = "Temp";

// The prefix followed by the index in five digits (more digits when it does not fit).
std::string MakeToken(const char* prefix, size_t index);
// The index named by the last five characters of a token; nothing when they are not digits.
std::optional<size_t> TokenIndex(const std::string& token);
// True for the prefix followed by exactly five digits (letter case significant).
bool IsToken(const std::string& text, const char* prefix);

}  // namespace orunel
