#pragma once
// The personal endings of the verb and the choice of ending by person, number and gender.
#include <string>

namespace orunel {

inline constexpr int kEndingCount = 12;
inline constexpr int kInfinitiveEnding = 10;  // a: infinitive and relative participle
inline constexpr int kNegativeEnding = 11;    // a villai

// PersonEndings: ending 0 (ee n, first person singular) to 11 (a villai, negative).
// An ending number outside 0-11 gives the empty string.
std::string PersonEnding(int endingNumber);

// The ending number of a finite form from Person, Cnt and Gender. Combinations without an ending
// of their own (third person plural masculine or feminine, a person outside 1-3, ...) give 0.
int FiniteEndingNumber(int Person, int Cnt, int Gender);

// True for the third person neuter endings (a tu, a na), which several rules treat apart.
constexpr bool IsNeuterEnding(int endingNumber) {
  return endingNumber == 8 || endingNumber == 9;
}

}  // namespace orunel
