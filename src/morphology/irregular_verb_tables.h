#pragma once
// The stored forms of the irregular verbs: their tails, paradigms and verbal participles.
#include <array>
#include <span>

#include "tamil/tam_table_word.h"

namespace orunel {

// Slots of a paradigm.
namespace ParadigmSlot {
inline constexpr int PresentStem = 0;
inline constexpr int PastStem = 1;
inline constexpr int FutureStem = 2;
inline constexpr int Infinitive = 3;
inline constexpr int VerbalNoun = 4;
inline constexpr int PastRelativeParticiple = 5;
inline constexpr int VerbalParticiple = 6;
inline constexpr int VerbalParticipleUm = 7;
inline constexpr int NeuterFuture = 8;
inline constexpr int NegativeParticiple = 9;
inline constexpr int Permissive = 10;
inline constexpr int PresentStemPluralNeuter = 11;
}  // namespace ParadigmSlot

inline constexpr int kParadigmSlots = 12;

struct IrregularParadigm {
  TamTableWord root;
  std::array<TamTableWord, kParadigmSlots> slot;
};

// IrregularParadigms: co l lu, co l, ti n nu, kee ll, vee ku, ndoo ku, vi l, ndi l, ka l, poo, vaa,
// taa, caa, kaa.
std::span<const IrregularParadigm> IrregularParadigms();

// The tails VerbFilter recognises, by their number of letters.
std::span<const TamTableWord> IrregularTails3();
std::span<const TamTableWord> IrregularTails2();  // ka l last: it counts only as a whole root
std::span<const TamTableWord> IrregularTails1();

struct FixedParticiple {
  TamTableWord root;
  TamTableWord participle;
};

// The verbal participles ContiPreFix gives without building a past form.
std::span<const FixedParticiple> FixedParticiples();

}  // namespace orunel
