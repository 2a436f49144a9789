#include "morphology/sandhi.h"

#include <vector>

#include "morphology/letter_parts.h"
#include "morphology/prosodic_units.h"
#include "platform/one_of.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

constexpr TamTableWord kEtu{226, 182};                    // e tu
constexpr TamTableWord kAtu{220, 182};                    // a tu
constexpr TamTableWord kItu{222, 182};                    // i tu
constexpr TamTableWord kUm{224, 139};                     // u m
constexpr TamTableWord kVum{190, 139};                    // vu m
constexpr TamTableWord kEndta{226, 137, 238};             // e nd ta
constexpr TamTableWord kKaaKa{232, 163, 232};             // kaa ka
constexpr TamTableWord kKirru{65, 193};                   // ki rru
constexpr TamTableWord kKinrru{65, 161, 193};             // ki n rru
constexpr TamTableWord kKonttu{170, 232, 163, 135, 180};  // ko nn ttu
constexpr TamTableWord kKoll{170, 232, 163, 156};         // ko ll, the auxiliary of ko nn ttu
constexpr TamTableWord kDeadK{130};                       // k
constexpr int kConsonantY = 11;

// ko nn ttu, or the auxiliary ko ll it is the participle of: a verbal participle joins both alike.
bool IsKonttuOrKoll(const std::string& s) {
  return kKonttu == s || kKoll == s;
}

// Doubled-stop kutriyalukaram endings after which ko nn ttu (and ko ll) takes a k.
constexpr TamTableWord kDoubledStopEndings[] = {
    {130, 176}, {132, 178}, {134, 180}, {136, 182}, {138, 185}, {159, 193},
};

bool IsKirru(const std::string& s) {
  return kKirru == s || kKinrru == s;
}

// The joins of a first form ending in a consonant with a second form beginning with a vowel.
std::string JoinConsonantVowel(const std::string& F, const std::vector<std::string>& f, const LetterParts& l1,
                               const std::string& sRest, const LetterParts& s1) {
  const int n = static_cast<int>(f.size());
  const std::string fRest = JoinLetters(f, 0, n - 2);
  if (l1.cls == "M") {
    if (n == 1) return "";
    if (n == 2) {
      const std::string first = LetterClass(f[0]);
      const bool keep = first == "U" || first == "K" || first == "M";
      return (keep ? fRest : F) + Fuse(l1.cc, s1.vv) + sRest;
    }
    return fRest + Fuse(l1.cc, s1.vv) + sRest;
  }
  if (l1.vv == 2) return F + Fuse(14, s1.vv) + sRest;
  if (OneOf(l1.vv, {3, 4, 9})) return F + Fuse(11, s1.vv) + sRest;
  if (l1.cc >= 19 && l1.cc <= 23) return F + Fuse(14, s1.vv) + sRest;
  return fRest + Fuse(l1.cc, s1.vv) + sRest;
}

// The joins of a first form ending in a dead consonant with a second form beginning with a
// consonant-vowel letter.
std::string JoinDeadConsonant(const std::string& F, const std::vector<std::string>& f, const LetterParts& l1,
                              const std::string& S, const LetterParts& s1) {
  const int n = static_cast<int>(f.size());
  if (IsKirru(S)) return F + S;
  if (n == 2) return F + S;
  if (n == 1) return "";
  const std::string fCopy = F;
  std::string unitSource = F;
  std::string unit = GetLastSeer(unitSource);
  const int u = TamilLen(unit, -1);
  if (u == 1) return fCopy + Dead(s1.cc) + S;
  if (u == 2) {
    const int penultVowel = PartsOf(f[static_cast<size_t>(n - 2)]).vv;
    const bool doubles =
        (penultVowel == 3 && l1.cc == 18) || (penultVowel == 1 && l1.cc == 16) || l1.cc == 14;
    return doubles ? fCopy + Dead(s1.cc) + S : fCopy + S;
  }
  return fCopy + S;
}

std::string JoinOther(const std::string& F, const std::vector<std::string>& f, const LetterParts& l1,
                      const std::string& S, const LetterParts& s1) {
  const int n = static_cast<int>(f.size());
  if (l1.vv == 1 && s1.cc == 1 && s1.vv != 0) return F + kDeadK.str() + S;
  if (l1.vv == 5 && l1.cc == 12 && s1.cc == 1 && s1.vv != 0) return F + kDeadK.str() + S;
  if (l1.vv == 3 && s1.vv != 0) {
    if (IsKirru(S)) return F + S;
    // Only a consonant can double: a second form that begins with a vowel or with no letter at
    // all is appended directly.
    if (s1.cc < 1) return F + S;
    return F + Dead(s1.cc) + S;
  }
  if (IsKonttuOrKoll(S)) {
    const std::string lastTwo = JoinLetters(f, n - 2, n - 1);
    for (const auto& ending : kDoubledStopEndings)
      if (n >= 2 && ending == lastTwo) return F + kDeadK.str() + S;
    return F + S;
  }
  return F + S;
}

}  // namespace

std::string Tamil_Concat(std::string& FirstStr, std::string& SecStr) {
  TrimBlanks(FirstStr);
  TrimBlanks(SecStr);
  const std::vector<std::string> f = SplitLetters(FirstStr);
  const int n = static_cast<int>(f.size());

  if (kEtu == FirstStr && kUm == SecStr) return kEndta.str();
  if (n >= 2 && kKaaKa == JoinLetters(f, n - 2, n - 1) && kUm == SecStr) SecStr = kVum.str();
  if (kUm == SecStr && n >= 2 && LetterToCode(f[static_cast<size_t>(n - 1)]) == "T1000" &&
      PartsOf(f[static_cast<size_t>(n - 2)]).vv == 5)
    return FirstStr;
  if ((kAtu == FirstStr || kItu == FirstStr) && kUm == SecStr) return FirstStr + kVum.str();
  if (n == 0) return "";

  const LetterParts l1 = PartsOf(f[static_cast<size_t>(n - 1)]);
  const std::vector<std::string> s = SplitLetters(SecStr);
  const LetterParts s1 = s.empty() ? LetterParts{} : PartsOf(s[0]);
  const std::string sRest = JoinLetters(s, 1, static_cast<int>(s.size()) - 1);

  // A participle ending in a dead y doubles the k of ko nn ttu: poo y k ko nn ttu.
  if (IsKonttuOrKoll(SecStr) && l1.cls == "M" && l1.cc == kConsonantY)
    return FirstStr + kDeadK.str() + SecStr;
  const bool firstConsonant = l1.cls == "M" || l1.cls == "K" || l1.cls == "k";
  if (firstConsonant && (s1.cls == "U" || s1.cls == "u"))
    return JoinConsonantVowel(FirstStr, f, l1, sRest, s1);
  if (l1.cls == "M" && (s1.cls == "K" || s1.cls == "k"))
    return JoinDeadConsonant(FirstStr, f, l1, SecStr, s1);
  return JoinOther(FirstStr, f, l1, SecStr, s1);
}

std::string Santhi(std::string& PreWrd, std::string& SufWrd) {
  if (kAtu == PreWrd || kEtu == PreWrd || kItu == PreWrd) return PreWrd;
  const int c = GetConsIdx(TamilLeft(SufWrd, 1));
  if (!OneOf(c, {1, 3, 7, 9})) return PreWrd;
  const std::string last = TamilRight(PreWrd, 1);
  const bool vowelBearing = GetVowelIdx(last) != 0;
  const bool deadLiquid = GetVowelIdx(last) == 0 && OneOf(GetConsIdx(last), {11, 12, 15});
  if (vowelBearing || deadLiquid) PreWrd += CodeToLetter(MakeLetterCode(c, 0));
  return PreWrd;
}

}  // namespace orunel
