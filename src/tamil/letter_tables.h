#pragma once
// The single-glyph forms of the 23 consonants, as the TAM code table fixes them.
#include <array>

namespace orunel {

struct ConsonantGlyphs {
  int dead;
  int withI;
  int withII;
  int withU;   // 0 for grantha consonants: C 167
  int withUU;  // 0 for grantha consonants: C 168
};

// Index 0 is unused; 1-23 follow the consonant indexes.
inline constexpr std::array<ConsonantGlyphs, 24> kConsonantGlyphs{{
    {0, 0, 0, 0, 0},           {130, 65, 87, 176, 195},  // k
    {131, 66, 88, 177, 196},                             // ng
    {132, 67, 89, 178, 197},                             // c
    {133, 68, 90, 179, 198},                             // ny
    {134, 174, 175, 180, 199},                           // tt
    {135, 69, 97, 181, 200},                             // nn
    {136, 70, 98, 182, 201},                             // t
    {137, 71, 99, 184, 203},                             // nd
    {138, 72, 100, 185, 204},                            // p
    {139, 73, 101, 186, 205},                            // m
    {140, 74, 102, 187, 206},                            // y
    {152, 75, 103, 188, 207},                            // r
    {153, 76, 104, 189, 214},                            // l
    {154, 77, 105, 190, 215},                            // v
    {155, 78, 106, 191, 216},                            // zh
    {156, 79, 107, 192, 217},                            // ll
    {159, 80, 108, 193, 218},                            // rr
    {161, 81, 109, 194, 219},                            // n
    {118, 82, 110, 0, 0},                                // s
    {119, 83, 111, 0, 0},                                // ss
    {120, 84, 112, 0, 0},                                // j
    {121, 85, 113, 0, 0},                                // h
    {122, 86, 114, 0, 0},                                // ksh
}};

inline constexpr int kAaSign = 163;
inline constexpr int kGranthaUSign = 167;
inline constexpr int kGranthaUUSign = 168;
inline constexpr int kESign = 170;
inline constexpr int kEESign = 171;
inline constexpr int kAiSign = 172;
inline constexpr int kLlOrAuMark = 247;
inline constexpr int kAytham = 231;
inline constexpr int kVowelO = 229;

}  // namespace orunel
