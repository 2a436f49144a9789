#pragma once
// The TAM codes that form no letter but stand for a Unicode character of their own (the signs that
// stand alone and the Tamil symbols), and the codes that keep their Windows-1252 character.
#include <array>
#include <optional>

namespace orunel {

struct TamSign {
  unsigned char code;
  bool isSign;  // a vowel sign or pulli; otherwise a symbol
  char32_t unicode;
};

inline constexpr std::array<TamSign, 17> kTamSigns{{
    {162, true, 0x0BCD},   // pulli
    {163, true, 0x0BBE},   // aa sign
    {164, true, 0x0BBF},   // i sign
    {166, true, 0x0BC0},   // ii sign
    {167, true, 0x0BC1},   // u sign after a grantha consonant
    {168, true, 0x0BC2},   // uu sign after a grantha consonant
    {170, true, 0x0BC6},   // e sign
    {171, true, 0x0BC7},   // ee sign
    {172, true, 0x0BC8},   // ai sign
    {115, false, 0x0BF3},  // day
    {116, false, 0x0BF4},  // month
    {117, false, 0x0BF5},  // year
    {208, false, 0x0BF6},  // debit
    {209, false, 0x0BF7},  // credit
    {151, false, 0x0BF8},  // as above
    {150, false, 0x0BF9},  // rupee
    {173, false, 0x0BFA},  // number
}};

inline std::optional<char32_t> TamSignOrSymbolUnicode(unsigned char code) {
  for (const TamSign& sign : kTamSigns)
    if (sign.code == code) return sign.unicode;
  return std::nullopt;
}

inline std::optional<unsigned char> TamCodeOfSignOrSymbol(char32_t unicode) {
  for (const TamSign& sign : kTamSigns)
    if (sign.unicode == unicode) return sign.code;
  return std::nullopt;
}

// The caret codes 145-149 (quotes, bullet), 160 (no-break space) and 169 (copyright) keep their Windows-1252
// characters.
inline bool TamKeepsWindows1252Character(unsigned char code) {
  return (code >= 145 && code <= 149) || code == 160 || code == 169;
}

}  // namespace orunel
