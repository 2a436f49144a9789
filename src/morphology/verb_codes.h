#pragma once
// The codes the verb generator takes: the form to build, person, number, gender, conjugation
// class, aspect and voice.
#include <string>

namespace orunel {

// Values of VerbArgs::Tense.
namespace VerbTense {
inline constexpr int Present = 1;
inline constexpr int Past = 2;
inline constexpr int Future = 3;
inline constexpr int Infinitive = 0;
inline constexpr int Negative = -1;
inline constexpr int PastRelativeParticiple = -2;
inline constexpr int NegativeFuture = -3;
inline constexpr int Permissive = 4;
inline constexpr int Prohibitive = -4;
inline constexpr int Obligative = 5;
inline constexpr int Abilitative = 6;
inline constexpr int PastAbilitative = 7;
inline constexpr int NegativeAbilitative = -7;
inline constexpr int PresentNegativeAbilitative = -8;  // can not: வர முடியாது
inline constexpr int PastObligative = 9;     // had to: வர வேண்டியிருந்தது
inline constexpr int WaivedObligative = -9;  // need not: வர வேண்டாம்
inline constexpr int Purposive = 111;
inline constexpr int NegativeInfinitive = -111;
}  // namespace VerbTense

// Values of VerbArgs::Gender.
namespace VerbGender {
inline constexpr int Masculine = 1;
inline constexpr int Feminine = 2;
inline constexpr int Rational = 3;  // human plural and honorific
inline constexpr int Neuter = 4;
}  // namespace VerbGender

// Values of VerbArgs::Transitive.
namespace VerbClass {
inline constexpr int Weak = 0;
inline constexpr int Strong = 1;
inline constexpr int PastInIn = -1;  // the class whose past takes i n
}  // namespace VerbClass

// The arguments of Tamilverb besides the root. The generator writes some of them back (the Tense
// of a pending conditional, the class of a passive, ...); a caller that must keep such a rewrite,
// as word translation keeps its clause tense, reads the field again after the call.
struct VerbArgs {
  int Tense = VerbTense::Present;
  int Person = 1;  // 1 first, 2 second, 3 third
  int Cnt = 1;     // 1 singular, 2 plural
  int Gender = VerbGender::Masculine;
  int Transitive = VerbClass::Weak;
  int SPTrans = 0;          // 1: the special sub-class of the class Transitive gives
  int Conti = 0;            // 1: continuous aspect
  int Perfect = 0;          // 1: perfect aspect
  int Voice = 0;            // 1: passive
  bool Auto = false;        // the generator's own nested calls: clause flags untouched
  bool VerbAddBoo = false;  // accepted and handed on; nothing reads it
};

}  // namespace orunel
