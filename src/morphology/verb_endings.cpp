#include "morphology/verb_endings.h"

#include <array>

#include "tamil/tam_table_word.h"

namespace orunel {
namespace {

constexpr std::array<TamTableWord, kEndingCount> kPersonEndings{{
    TamTableWord{227, 161},                // 0 ee n: first person singular
    TamTableWord{230, 139},                // 1 oo m: first person plural
    TamTableWord{221, 140},                // 2 aa y: second person singular
    TamTableWord{223, 152, 232, 156},      // 3 ii r ka ll: second person plural
    TamTableWord{221, 161},                // 4 aa n: third person singular masculine
    TamTableWord{221, 156},                // 5 aa ll: third person singular feminine
    TamTableWord{221, 152},                // 6 aa r: third person singular rational
    TamTableWord{221, 152, 232, 156},      // 7 aa r ka ll: third person plural rational
    TamTableWord{220, 182},                // 8 a tu: third person singular neuter
    TamTableWord{220, 249},                // 9 a na: third person plural neuter
    TamTableWord{220},                     // 10 a: infinitive and relative participle
    TamTableWord{220, 77, 153, 172, 244},  // 11 a vi l lai: negative
}};

}  // namespace

std::string PersonEnding(int endingNumber) {
  if (endingNumber < 0 || endingNumber >= kEndingCount) return "";
  return kPersonEndings[static_cast<size_t>(endingNumber)].str();
}

int FiniteEndingNumber(int Person, int Cnt, int Gender) {
  switch (Person) {
    case 1:
      return Cnt == 2 ? 1 : 0;
    case 2:
      if (Cnt == 1) return 2;
      return Cnt == 2 ? 3 : 0;
    case 3:
      if (Cnt == 1) {
        switch (Gender) {
          case 1:
            return 4;
          case 2:
            return 5;
          case 3:
            return 6;
          case 4:
            return 8;
          default:
            return 0;
        }
      }
      // Men or women in the plural take the rational plural ending, as gender 3 does.
      if (Gender == 1 || Gender == 2 || Gender == 3) return 7;
      return Gender == 4 ? 9 : 0;
    default:
      return 0;
  }
}

}  // namespace orunel
