/*
 * Builds the strong-class stem of a root from its last letter. A final vowel code 5 is doubled
 * only after the kutriyalukaram tests. A final vowel code 0 or 1 picks one fixed ending by
 * consonant code, and that ending is either appended or put in place of the last letter. Other
 * roots come back unchanged.
 */
#include "morphology/strong_stem.h"

#include <vector>

#include "morphology/kutriyalukaram.h"
#include "morphology/letter_parts.h"
#include "morphology/sandhi.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_table_word.h"

namespace orunel {
namespace {

constexpr TamTableWord kTtTtu{134, 180};  // tt ttu
constexpr TamTableWord kTTu{136, 182};    // t tu
constexpr TamTableWord kRrRru{159, 193};  // rr rru
constexpr TamTableWord kCCu{132, 178};    // c cu
constexpr TamTableWord kPPi{138, 72};     // p pi

std::string ReplaceLast(const std::vector<std::string>& letters, const TamTableWord& ending) {
  std::string stem = JoinLetters(letters, 0, static_cast<int>(letters.size()) - 2);
  return Tamil_Concat(stem, ending.str());
}

std::string Follow(std::string& word, const TamTableWord& ending) {
  return Tamil_Concat(word, ending.str());
}

}  // namespace

std::string StrongStem(std::string& word, std::int16_t /*tense: no effect*/) {
  std::vector<std::string> letters = SplitLetters(word);
  if (letters.empty()) return word;
  const LetterParts last = PartsOf(letters.back());

  // Doubling needs the loose kutriyalukaram test plus a men or uir kutri; any other root ending in
  // vowel code 5 is returned as it is.
  if (last.vv == 5) {
    const bool doubles = IsKutriyalukaram(word, 0) && (IsMenKutri(word, 0) || IsUirKutri(word, 0));
    return doubles ? GetVanKutri(word) : word;
  }
  if (last.vv != 0 && last.vv != 1) return word;

  switch (last.cc) {
    case 6:
    case 16: {
      const std::string firstClass = LetterClass(letters.front());
      // Only this branch rebuilds the caller's word; the lengthened letter also reaches the
      // result, because ReplaceLast reads the edited letters.
      if (letters.size() == 2 && (firstClass == "k" || firstClass == "u")) {
        letters.front() = LengthenVowel(letters.front());
        word = letters.front() + letters.back();
      }
      return ReplaceLast(letters, kTtTtu);
    }
    case 15:
    case 12:
    case 5:
      return Follow(word, kTTu);
    case 13:
      return ReplaceLast(letters, kRrRru);
    case 11:
      return Follow(word, kCCu);
    case 17:
      return Follow(word, kPPi);
    default:
      return word;
  }
}

}  // namespace orunel
