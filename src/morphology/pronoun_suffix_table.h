#pragma once
// The stored forms of nine pronouns with twenty case suffixes and postpositions: their oblique
// stems are not what the general joining rules would make.
#include <array>
#include <string>
#include <string_view>

namespace orunel {

inline constexpr int kSuffixPronounCount = 9;
inline constexpr int kPronounSuffixCount = 20;

// The stored form for pronoun Vone with suffix VTwo (exact, case-sensitive match of both), or "".
std::string ASsSufAlter(const std::string& Vone, const std::string& VTwo);

// The table itself, for its tests: pronouns, suffixes and forms[suffix][pronoun], all TAM text.
const std::array<std::string_view, kSuffixPronounCount>& SuffixPronouns();
const std::array<std::string_view, kPronounSuffixCount>& PronounSuffixes();
const std::array<std::array<std::string_view, kSuffixPronounCount>, kPronounSuffixCount>&
PronounSuffixForms();

}  // namespace orunel
