#include "tamil/letter_codes.h"

#include "tamil/letter_tables.h"
#include "tamil/tam_literal.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

std::string TwoDigits(int n) {
  std::string text = std::to_string(n);
  return n < 10 ? "0" + text : text;
}

std::string Code(int cons, int vowel) {
  return "T" + TwoDigits(cons) + TwoDigits(vowel);
}

// The code of a single glyph, or "" when it is no letter of the code table.
std::string SingleGlyphCode(int c) {
  if (c >= 220 && c <= 230) return Code(0, c - 219);
  if (c == kAytham) return Code(0, 0);
  if (IsConsonantCode(c)) return Code(c - 231, 1);
  for (int cons = 1; cons <= 23; ++cons) {
    const ConsonantGlyphs& g = kConsonantGlyphs[static_cast<size_t>(cons)];
    if (c == g.dead) return Code(cons, 0);
    if (c == g.withI) return Code(cons, 3);
    if (c == g.withII) return Code(cons, 4);
    if (g.withU != 0 && c == g.withU) return Code(cons, 5);
    if (g.withUU != 0 && c == g.withUU) return Code(cons, 6);
  }
  return "";
}

std::string TwoGlyphCode(int a, int b) {
  if (a == kVowelO && b == kLlOrAuMark) return Code(0, 12);
  if (IsConsonantCode(a) && b == kAaSign) return Code(a - 231, 2);
  if (IsGranthaCode(a) && b == kGranthaUSign) return Code(a - 231, 5);
  if (IsGranthaCode(a) && b == kGranthaUUSign) return Code(a - 231, 6);
  if (IsConsonantCode(b) && a == kESign) return Code(b - 231, 7);
  if (IsConsonantCode(b) && a == kEESign) return Code(b - 231, 8);
  if (IsConsonantCode(b) && a == kAiSign) return Code(b - 231, 9);
  return "";
}

std::string ThreeGlyphCode(int a, int b, int c) {
  if (!IsConsonantCode(b)) return "";
  if (a == kESign && c == kAaSign) return Code(b - 231, 10);
  if (a == kEESign && c == kAaSign) return Code(b - 231, 11);
  if (a == kESign && c == kLlOrAuMark) return Code(b - 231, 12);
  return "";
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
  if (code.size() != 5 || code[0] != 'T') return invalid;
  int cc = 0;
  int vv = 0;
  if (!ReadTwoDigits(code, 1, cc) || !ReadTwoDigits(code, 3, vv)) return invalid;
  if (cc == 0) {
    if (vv == 0) return tam({kAytham});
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
      return g.withU != 0 ? tam({g.withU}) : tam({c, kGranthaUSign});
    case 6:
      return g.withUU != 0 ? tam({g.withUU}) : tam({c, kGranthaUUSign});
    case 7:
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
  auto at = [&](size_t i) { return TamCode(letter[i]); };
  switch (letter.size()) {
    case 1:
      return SingleGlyphCode(at(0));
    case 2:
      return TwoGlyphCode(at(0), at(1));
    case 3:
      return ThreeGlyphCode(at(0), at(1), at(2));
    default:
      return "";
  }
}

int GetVowelIdx(const std::string& letter) {
  if (TrimmedBlanks(letter).empty()) return 0;
  const std::string code = LetterToCode(letter);
  if (code.empty()) return 0;
  return (code[3] - '0') * 10 + (code[4] - '0');
}

int GetConsIdx(const std::string& letter) {
  if (TrimmedBlanks(letter).empty()) return 0;
  const std::string code = LetterToCode(letter);
  if (code.empty()) return 0;
  return (code[1] - '0') * 10 + (code[2] - '0');
}

std::string LetterClass(const std::string& letter) {
  const std::string code = LetterToCode(letter);
  if (code.empty()) return "";
  if (code == "T0000") return "Q";
  const int cc = GetConsIdx(letter);
  const int vv = GetVowelIdx(letter);
  if (vv == 0) return "M";
  const bool isShort = IsShortVowelIdx(vv);
  if (cc == 0) return isShort ? "u" : "U";
  return isShort ? "k" : "K";
}

std::string ConsonantClass(const std::string& letter) {
  const std::string code = LetterToCode(letter);
  if (code.empty() || code == "T0000") return "";
  const int cc = GetConsIdx(letter);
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
  return CodeToLetter(MakeLetterCode(GetConsIdx(letter), GetVowelIdx(letter) + 1));
}

}  // namespace orunel
