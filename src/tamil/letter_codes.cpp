/*
 * Converts between TAM glyph sequences and letter codes made of "T", a two-digit consonant index
 * and a two-digit vowel index, and classifies letters by those indexes. A letter of one, two or
 * three glyphs is matched against fixed glyph patterns to give its indexes, while CodeToLetter
 * builds the glyphs back from kConsonantGlyphs and the sign constants. The class functions all go
 * through LetterIndexes, so a letter outside the code table gets "" or 0 from each of them.
 */
#include "tamil/letter_codes.h"

#include <array>
#include <optional>

#include "tamil/letter_tables.h"
#include "tamil/tam_literal.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

std::string TwoDigits(int n) {
  std::string text = std::to_string(n);
  // Pads 0 to 9 to two digits, so 7 becomes "07"; an index of 100 or more is written in full,
  // making the code longer than five characters.
  return n < 10 ? "0" + text : text;
}

// The verb and joining rules make a code for nearly every letter they look at: the usual one (both
// indexes of two digits) is written in place, without the conversions.
std::string Code(int cons, int vowel) {
  // Indexes outside 0 to 99 go through TwoDigits; inside it, cons 5 and vowel 12 give the
  // characters T, 0, 5, 1, 2, that is "T0512".
  if (cons < 0 || cons > 99 || vowel < 0 || vowel > 99) return "T" + TwoDigits(cons) + TwoDigits(vowel);
  const char code[] = {'T', static_cast<char>('0' + cons / 10), static_cast<char>('0' + cons % 10),
                       static_cast<char>('0' + vowel / 10), static_cast<char>('0' + vowel % 10)};
  return std::string(code, sizeof code);
}

// A letter's consonant and vowel indexes, worked out without building its code text: the verb
// and joining rules ask for them of every letter they look at.
struct Indexes {
  int cons;
  int vowel;
};
using MaybeIndexes = std::optional<Indexes>;

// The indexes of a single glyph, or none when it is no letter of the code table.
MaybeIndexes SearchedSingleGlyphIndexes(int c) {
  // Codes 220 to 230 are the independent vowels, index 1 at 220 up to 11 at 230; vowel 12 has no
  // single glyph and is matched as two glyphs in TwoGlyphIndexes.
  if (c >= 220 && c <= 230) return Indexes{0, c - 219};
  if (c == kAytham) return Indexes{0, 0};
  // A bare consonant carries the inherent a, so code 232 is consonant 1 with vowel 1.
  if (IsConsonantCode(c)) return Indexes{c - 231, 1};
  for (int cons = 1; cons <= 23; ++cons) {
    const ConsonantGlyphs& g = kConsonantGlyphs[static_cast<size_t>(cons)];
    if (c == g.dead) return Indexes{cons, 0};
    if (c == g.withI) return Indexes{cons, 3};
    if (c == g.withII) return Indexes{cons, 4};
    // The zero check keeps grantha rows, whose u and uu fields are 0, from claiming code 0.
    if (g.withU != 0 && c == g.withU) return Indexes{cons, 5};
    if (g.withUU != 0 && c == g.withUU) return Indexes{cons, 6};
  }
  return std::nullopt;
}

// The same, read from a table of every glyph code made once: a glyph is searched for among the
// consonants' forms only there.
MaybeIndexes SingleGlyphIndexes(int c) {
  // Built on the first call by running the search over all 256 codes, so later calls index the
  // array instead of looping over 23 consonants.
  static const std::array<MaybeIndexes, 256> kByCode = [] {
    std::array<MaybeIndexes, 256> byCode{};
    for (int code = 0; code < 256; ++code)
      byCode[static_cast<size_t>(code)] = SearchedSingleGlyphIndexes(code);
    return byCode;
  }();
  // Codes outside 0 to 255 are not in the array and fall back to the search.
  return c >= 0 && c < 256 ? kByCode[static_cast<size_t>(c)] : SearchedSingleGlyphIndexes(c);
}

MaybeIndexes TwoGlyphIndexes(int a, int b) {
  // Two-glyph letters: o followed by the au mark, a consonant followed by the aa sign, a grantha
  // with its spacing u or uu sign, or an e, ee or ai sign written before its consonant.
  if (a == kVowelO && b == kLlOrAuMark) return Indexes{0, 12};
  if (IsConsonantCode(a) && b == kAaSign) return Indexes{a - 231, 2};
  if (IsGranthaCode(a) && b == kGranthaUSign) return Indexes{a - 231, 5};
  if (IsGranthaCode(a) && b == kGranthaUUSign) return Indexes{a - 231, 6};
  if (IsConsonantCode(b) && a == kESign) return Indexes{b - 231, 7};
  if (IsConsonantCode(b) && a == kEESign) return Indexes{b - 231, 8};
  if (IsConsonantCode(b) && a == kAiSign) return Indexes{b - 231, 9};
  return std::nullopt;
}

MaybeIndexes ThreeGlyphIndexes(int a, int b, int c) {
  // Three glyphs form a letter only as a sign before a consonant and one after it, e.g. kESign,
  // 232, kAaSign is consonant 1 with vowel 10.
  if (!IsConsonantCode(b)) return std::nullopt;
  if (a == kESign && c == kAaSign) return Indexes{b - 231, 10};
  if (a == kEESign && c == kAaSign) return Indexes{b - 231, 11};
  if (a == kESign && c == kLlOrAuMark) return Indexes{b - 231, 12};
  return std::nullopt;
}

MaybeIndexes LetterIndexes(const std::string& letter) {
  auto at = [&](size_t i) { return TamCode(letter[i]); };
  switch (letter.size()) {
    case 1:
      return SingleGlyphIndexes(at(0));
    case 2:
      return TwoGlyphIndexes(at(0), at(1));
    case 3:
      return ThreeGlyphIndexes(at(0), at(1), at(2));
    // An empty letter or one of four or more glyphs has no code.
    default:
      return std::nullopt;
  }
}

bool ReadTwoDigits(const std::string& code, size_t at, int& value) {
  const char hi = code[at];
  const char lo = code[at + 1];
  if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return false;
  value = (hi - '0') * 10 + (lo - '0');
  return true;
}

bool IsShortVowelIdx(int vv) {
  return vv == 1 || vv == 3 || vv == 5 || vv == 7 || vv == 10;
}

}  // namespace

std::string MakeLetterCode(int cons, int vowel) {
  return Code(cons, vowel);
}

std::string CodeToLetter(const std::string& code) {
  const std::string invalid(kInvalidLetterCode);
  // Only "T" followed by four characters gets further; the size check keeps both digit pairs
  // within the string for ReadTwoDigits.
  if (code.size() != 5 || code[0] != 'T') return invalid;
  int cc = 0;
  int vv = 0;
  if (!ReadTwoDigits(code, 1, cc) || !ReadTwoDigits(code, 3, vv)) return invalid;
  if (cc == 0) {
    if (vv == 0) return tam({kAytham});
    // Vowel index v maps to code 219 + v, the reverse of SingleGlyphIndexes: vv 1 gives 220.
    if (vv >= 1 && vv <= 11) return tam({219 + vv});
    if (vv == 12) return tam({kVowelO, kLlOrAuMark});
    return invalid;
  }
  if (cc > 23) return invalid;
  const int c = 231 + cc;
  const ConsonantGlyphs& g = kConsonantGlyphs[static_cast<size_t>(cc)];
  switch (vv) {
    case 0:
      return tam({g.dead});
    case 1:
      return tam({c});
    case 2:
      return tam({c, kAaSign});
    case 3:
      return tam({g.withI});
    case 4:
      return tam({g.withII});
    case 5:
      // A grantha consonant has no single u glyph, so it is written as the consonant followed by
      // sign 167, which TwoGlyphIndexes reads back as vowel 5.
      return g.withU != 0 ? tam({g.withU}) : tam({c, kGranthaUSign});
    case 6:
      return g.withUU != 0 ? tam({g.withUU}) : tam({c, kGranthaUUSign});
    case 7:
      // The e sign stands before the consonant in TAM order, so "T0107" gives kESign then 232.
      return tam({kESign, c});
    case 8:
      return tam({kEESign, c});
    case 9:
      return tam({kAiSign, c});
    case 10:
      return tam({kESign, c, kAaSign});
    case 11:
      return tam({kEESign, c, kAaSign});
    case 12:
      return tam({kESign, c, kLlOrAuMark});
    default:
      return invalid;
  }
}

std::string LetterToCode(const std::string& letter) {
  const MaybeIndexes indexes = LetterIndexes(letter);
  return indexes ? Code(indexes->cons, indexes->vowel) : "";
}

int GetVowelIdx(const std::string& letter) {
  // A blank or empty letter counts as index 0, the same answer as a letter with no code.
  if (TrimmedBlanks(letter).empty()) return 0;
  const MaybeIndexes indexes = LetterIndexes(letter);
  return indexes ? indexes->vowel : 0;
}

int GetConsIdx(const std::string& letter) {
  if (TrimmedBlanks(letter).empty()) return 0;
  const MaybeIndexes indexes = LetterIndexes(letter);
  return indexes ? indexes->cons : 0;
}

std::string LetterClass(const std::string& letter) {
  const MaybeIndexes indexes = LetterIndexes(letter);
  if (!indexes) return "";
  const auto [cc, vv] = *indexes;
  // Q is the aytham, M a dead consonant, u or U a short or long independent vowel, k or K a short
  // or long vowel on a consonant; short means vowel index 1, 3, 5, 7 or 10.
  if (cc == 0 && vv == 0) return "Q";
  if (vv == 0) return "M";
  const bool isShort = IsShortVowelIdx(vv);
  if (cc == 0) return isShort ? "u" : "U";
  return isShort ? "k" : "K";
}

std::string ConsonantClass(const std::string& letter) {
  const std::string code = LetterToCode(letter);
  // The aytham ("T0000") and uncoded letters have no consonant class.
  if (code.empty() || code == "T0000") return "";
  const int cc = GetConsIdx(letter);
  // Consonant indexes 2, 4, 6, 8, 10 and 18 give M, 11 to 16 give E, and every other index from 1
  // to 23 gives V.
  switch (cc) {
    case 0:
      return "";
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
    case 18:
      return "M";
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
      return "E";
    default:
      return "V";
  }
}

std::string LengthenVowel(const std::string& letter) {
  if (TrimmedBlanks(letter).empty()) return "";
  const std::string cls = LetterClass(letter);
  if (cls != "u" && cls != "k") return letter;
  // Each short vowel index sits one below its long pair, so adding 1 lengthens it: "T0105" (ku)
  // becomes "T0106" (kuu), and vowel 10 becomes 11.
  return CodeToLetter(MakeLetterCode(GetConsIdx(letter), GetVowelIdx(letter) + 1));
}

}  // namespace orunel
