// tam_glyph_map: prints, for every byte 0-255, what the TAM font must draw there.
//   <byte> letter <code points>   a Tamil letter, shaped from its Unicode form
//   <byte> sign <code points>     a sign standing alone, shaped without its dotted circle
//   <byte> symbol <code points>   a Tamil symbol (one code point)
//   <byte> latin <code point>     the Windows-1252 character of the byte, from the Latin font
//   <byte> none                   nothing to draw (control codes, undefined bytes)
// Code points are upper-case hex joined by '+'. make_tam_font.py reads this list, so the letters
// come from the same tables the program converts with.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/cp1252_codec.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"
#include "tamil/unicode_tamil.h"

namespace {

struct OwnGlyph {
  int byte;
  const char* kind;
  char32_t codePoint;
};

// Codes that form no letter: the signs that stand alone, and the Tamil99 symbol keys.
// The caret codes 145-149, 160 and 169 (quotes, bullet, no-break space, copyright) keep their
// Windows-1252 characters and are not listed.
constexpr std::array<OwnGlyph, 17> kOwnGlyphs{{
    {162, "sign", 0x0BCD},    // pulli
    {163, "sign", 0x0BBE},    // aa sign
    {164, "sign", 0x0BBF},    // i sign
    {166, "sign", 0x0BC0},    // ii sign
    {167, "sign", 0x0BC1},    // u sign after a grantha consonant
    {168, "sign", 0x0BC2},    // uu sign after a grantha consonant
    {170, "sign", 0x0BC6},    // e sign
    {171, "sign", 0x0BC7},    // ee sign
    {172, "sign", 0x0BC8},    // ai sign
    {115, "symbol", 0x0BF3},  // day
    {116, "symbol", 0x0BF4},  // month
    {117, "symbol", 0x0BF5},  // year
    {208, "symbol", 0x0BF6},  // debit
    {209, "symbol", 0x0BF7},  // credit
    {151, "symbol", 0x0BF8},  // as above
    {150, "symbol", 0x0BF9},  // rupee
    {173, "symbol", 0x0BFA},  // number
}};

std::string Hex(std::u32string_view text) {
  std::string out;
  for (char32_t ch : text) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%04X", out.empty() ? "" : "+", static_cast<unsigned>(ch));
    out += buffer;
  }
  return out;
}

const OwnGlyph* FindOwn(int byte) {
  for (const auto& own : kOwnGlyphs)
    if (own.byte == byte) return &own;
  return nullptr;
}

// The Unicode Tamil of a one-byte letter, or "" when the byte alone is no letter.
std::string LetterOf(int byte) {
  const std::string glyph = orunel::tam({byte});
  const std::string code = orunel::LetterToCode(glyph);
  if (!code.empty()) return orunel::LetterCodeToUnicode(code);
  const std::string unicode = orunel::TamToUnicode(glyph);  // shri has no code but a reading
  if (unicode.find('{') != std::string::npos || unicode == glyph) return "";
  return unicode;
}

std::string Describe(int byte) {
  if (const OwnGlyph* own = FindOwn(byte))
    return std::string(own->kind) + " " + Hex(std::u32string(1, own->codePoint));
  const std::string letter = LetterOf(byte);
  if (!letter.empty()) return "letter " + Hex(orunel::DecodeUtf8(letter));
  const char32_t latin = orunel::Cp1252ToUnicode(static_cast<unsigned char>(byte));
  const bool control = latin < 0x20 || (latin >= 0x7F && latin < 0xA0);
  if (control) return "none";
  return "latin " + Hex(std::u32string(1, latin));
}

}  // namespace

int main(int argc, char**) {
  if (argc != 1) {
    std::fputs("usage: tam_glyph_map (prints the glyph list on standard output)\n", stderr);
    return 2;
  }
  for (int byte = 0; byte < 256; ++byte) std::printf("%d %s\n", byte, Describe(byte).c_str());
  return 0;
}
