/*
 * Builds verb forms by changing the vowel of a word's last Tamil letter or by putting a glide
 * letter before a suffix. Each works on the text split into letters and rebuilds a letter from a
 * consonant index and a vowel index. Every function gives "" when its pattern does not apply or
 * the letter code it would make is invalid, so a caller tests for "" and never gets a half-built
 * form.
 */
#include "engine/clause/stored_stem_joins.h"

#include <vector>

#include "tamil/letter_codes.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {

namespace {
constexpr int kConsonantV = 14;
constexpr TamTableWord kDeadM{139};  // ம்
constexpr TamTableWord kTu{182};     // து

// The infinitive with its last letter's vowel a changed to the given vowel, or nothing when the
// last letter is not a consonant with a.
std::string WithLastVowel(const std::string& inf, int vowel) {
  const std::vector<std::string> letters = SplitTamilLetters(inf);
  if (letters.empty()) return "";
  const std::string& last = letters.back();
  const int cons = GetConsIdx(last);
  // Consonant index 0 is a bare vowel letter, which has no inherent a to change.
  if (cons < 1 || GetVowelIdx(last) != kVowelA) return "";
  const std::string changed = CodeToLetter(MakeLetterCode(cons, vowel));
  if (changed == kInvalidLetterCode) return "";
  // Only the bytes of the last letter are cut and replaced, since one Tamil letter may take
  // several bytes.
  return inf.substr(0, inf.size() - last.size()) + changed;
}
}  // namespace

std::string NeuterFutureFromInfinitive(const std::string& inf) {
  const std::string stem = WithLastVowel(inf, kVowelU);
  return stem.empty() ? "" : stem + kDeadM.str();
}

std::string NeuterNegativeFromInfinitive(const std::string& inf) {
  const std::string stem = WithLastVowel(inf, kVowelAa);
  return stem.empty() ? "" : stem + kTu.str();
}

std::string JoinFutureGlide(const std::string& stem, const std::string& suffix) {
  const std::vector<std::string> stemLetters = SplitTamilLetters(stem);
  const std::vector<std::string> suffixLetters = SplitTamilLetters(suffix);
  if (stemLetters.empty() || suffixLetters.empty()) return "";
  const int stemVowel = GetVowelIdx(stemLetters.back());
  if (stemVowel != kVowelAa && stemVowel != kVowelU) return "";
  const std::string& first = suffixLetters.front();
  const int vowel = GetVowelIdx(first);
  // The suffix must open with a bare vowel, which the glide letter then carries in its place: a
  // stem ending in aa plus aall gives the stem, then the letter v with aa, then ll.
  if (GetConsIdx(first) != 0 || vowel < 1) return "";
  const std::string glide = CodeToLetter(MakeLetterCode(kConsonantV, vowel));
  if (glide == kInvalidLetterCode) return "";
  return stem + glide + suffix.substr(first.size());
}

}  // namespace orunel
