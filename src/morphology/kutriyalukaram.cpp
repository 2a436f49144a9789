/*
 * Decides whether a word's final letter (vowel part 5, after a hard stop or one of a few listed
 * consonants) counts, from the word's letter count and the classes of the letters before it.
 * PureState 1 is the strict reading; any other value is the loose one, which also accepts some
 * final consonants. The three Is...Kutri tests narrow that verdict by the letter before the last,
 * and GetVanKutri builds the doubled form.
 */
#include "morphology/kutriyalukaram.h"

#include <vector>

#include "morphology/hard_stops.h"
#include "morphology/letter_parts.h"
#include "platform/one_of.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

bool LongOrDead(const std::string& cls) {
  return cls == "M" || cls == "U" || cls == "K";
}
bool ShortClass(const std::string& cls) {
  return cls == "k" || cls == "u";
}

// Letter at a position counted from the end (1 = last); empty parts when the word is shorter.
LetterParts FromEnd(const std::vector<std::string>& letters, int k) {
  // When k reaches past the start, empty parts are returned, so a short word reads as having no
  // letter there.
  const int at = static_cast<int>(letters.size()) - k;
  if (at < 0) return LetterParts{};
  return PartsOf(letters[static_cast<size_t>(at)]);
}

// Strict reading gives false; the loose one accepts the final tt/rr (and k for two letters).
bool LooseFinal(int PureState, int cc, bool allowK) {
  if (PureState == 1) return false;
  return cc == 5 || cc == 17 || (allowK && cc == 1);
}

}  // namespace

bool IsKutriyalukaram(std::string& inwrd, int PureState) {
  const std::vector<std::string> letters = SplitLetters(inwrd);
  const int n = static_cast<int>(letters.size());
  // Under the strict reading, a word whose last two letters are this fixed pair never counts.
  if (PureState == 1 && n >= 2 && JoinLetters(letters, n - 2, n - 1) == tam({171, 240, 163, 180}))
    return false;

  const LetterParts last = FromEnd(letters, 1);
  if (last.vv != 5 || !(IsHardStopConsonant(last.cc) || OneOf(last.cc, {14, 10, 16, 13, 6, 18})))
    return false;
  const int cc = last.cc;

  if (n == 2) {
    const LetterParts first = FromEnd(letters, 2);
    if (first.cls == "U" || first.cls == "K") return true;
    return LooseFinal(PureState, cc, true);
  }
  // A word of one letter, or of none, never counts.
  if (n < 3) return false;

  const std::string a = FromEnd(letters, 3).cls;
  const std::string b = FromEnd(letters, 2).cls;
  if (n == 3) {
    if (LongOrDead(a)) {
      if ((b == "M" && a != "M") || b == "U" || b == "K") return true;
      return LooseFinal(PureState, cc, false);
    }
    return ShortClass(a);
  }
  // With four or more letters, two letters of class M, U or K before the last always count. A
  // short third-from-last letter counts only with k or K next, or with M next and a short
  // fourth-from-last letter.
  if (LongOrDead(a)) {
    if (LongOrDead(b)) return true;
    return LooseFinal(PureState, cc, false);
  }
  if (ShortClass(a)) {
    if (b == "k" || b == "K") return true;
    if (b == "M") return ShortClass(FromEnd(letters, 4).cls);
  }
  return false;
}

bool IsMenKutri(std::string& inwrd, int PureState) {
  if (!IsKutriyalukaram(inwrd, PureState)) return false;
  const LetterParts l2 = FromEnd(SplitLetters(inwrd), 2);
  return l2.vv == 0 && OneOf(l2.cc, {2, 4, 6, 8, 10, 18});
}

bool IsVanKutri(std::string& inwrd, int PureState) {
  if (!IsKutriyalukaram(inwrd, PureState)) return false;
  const LetterParts l2 = FromEnd(SplitLetters(inwrd), 2);
  return l2.vv == 0 && (IsHardStopConsonant(l2.cc) || OneOf(l2.cc, {16, 13, 15}));
}

bool IsUirKutri(std::string& inwrd, int PureState) {
  if (!IsKutriyalukaram(inwrd, PureState)) return false;
  // A letter without a code has no vowel part "00" either, so it counts as vowel-bearing here.
  return FromEnd(SplitLetters(inwrd), 2).vv != 0;
}

std::string GetVanKutri(std::string& inwrd) {
  const std::vector<std::string> letters = SplitLetters(inwrd);
  const int n = static_cast<int>(letters.size());
  if (n == 0) return "";
  const LetterParts l1 = FromEnd(letters, 1);
  const LetterParts l2 = n >= 2 ? FromEnd(letters, 2) : l1;
  // Without a consonant to double there is no doubled form.
  if (!l1.HasCode()) return "";
  // A listed dead consonant before the last letter is replaced. Letters X, dead Y, Z become X,
  // dead Z, Z.
  if (l2.vv == 0 && OneOf(l2.cc, {2, 4, 6, 8, 10, 18}))
    return JoinLetters(letters, 0, n - 3) + Dead(l1.cc) + l1.text;
  // After a letter that carries a vowel, the last consonant is doubled by putting its dead form
  // before it.
  if (l2.vv != 0) return JoinLetters(letters, 0, n - 2) + Dead(l1.cc) + l1.text;
  return "";
}

}  // namespace orunel
