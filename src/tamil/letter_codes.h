#pragma once
// Letter codes ("T" + consonant index cc + vowel index vv) and the letter classes built on them.
#include <string>
#include <string_view>

namespace orunel {

inline constexpr std::string_view kInvalidLetterCode = "Enter valuable Code";

// Consonant indexes 1-23 (k ... n, then grantha s, ss, j, h, ksh); vowel indexes 1-12 (a ... au), 0 dead.
// The vowel indexes the sound rules ask by name:
inline constexpr int kVowelA = 1;
inline constexpr int kVowelAa = 2;
inline constexpr int kVowelI = 3;
inline constexpr int kVowelU = 5;
inline constexpr int kVowelE = 7;
inline constexpr int kVowelEe = 8;
inline constexpr int kVowelAi = 9;

std::string MakeLetterCode(int cons, int vowel);
// The glyphs of the letter a code names, or kInvalidLetterCode.
std::string CodeToLetter(const std::string& code);
// The code of one letter as SplitTamilLetters gives it, or "" when it has none.
std::string LetterToCode(const std::string& letter);
int GetVowelIdx(const std::string& letter);
int GetConsIdx(const std::string& letter);
// "Q", "M", "u", "U", "k", "K" or "".
std::string LetterClass(const std::string& letter);
// "M" (nasal), "E" (medial), "V" (hard) or "".
std::string ConsonantClass(const std::string& letter);
std::string LengthenVowel(const std::string& letter);

// True for a consonant code with its inherent a (232-254), the base of every composed letter.
constexpr bool IsConsonantCode(int code) {
  return code >= 232 && code <= 254;
}
// True for the grantha consonants s, ss, j, h, ksh (250-254), which take u and uu as spacing signs.
constexpr bool IsGranthaCode(int code) {
  return code >= 250 && code <= 254;
}

}  // namespace orunel
