// tam_glyph_map: prints, for every byte 0-255, what the TAM font must draw there.
//   <byte> letter <code points>   a Tamil letter, shaped from its Unicode form
//   <byte> sign <code points>     a sign standing alone, shaped without its dotted circle
//   <byte> symbol <code points>   a Tamil symbol (one code point)
//   <byte> latin <code point>     the Windows-1252 character of the byte, from the Latin font
//   <byte> none                   nothing to draw (control codes, undefined bytes)
// Each drawn line ends with the code points the glyph sits at: the byte's Windows-1252 character and,
// when it differs, the character the program's screen codec shows the byte as.
// Code points are upper-case hex joined by '+'. make_tam_font.py reads this list, so the letters
// and the font's character map come from the same tables the program converts with.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/cp1252_codec.h"
#include "platform/tam_screen_codec.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"
#include "tamil/tam_signs.h"
#include "tamil/unicode_tamil.h"

namespace {

// Codes that form no letter (the signs that stand alone, the Tamil99 symbol keys) come from
// tamil/tam_signs.h. The caret codes 145-149, 160 and 169 (quotes, bullet, no-break space, copyright)
// keep their Windows-1252 characters and are not listed there.

std::string Hex(std::u32string_view text) {
  std::string out;
  for (char32_t ch : text) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%04X", out.empty() ? "" : "+", static_cast<unsigned>(ch));
    out += buffer;
  }
  return out;
}

const orunel::TamSign* FindOwn(int byte) {
  for (const auto& own : orunel::kTamSigns)
    if (own.code == byte) return &own;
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
  if (const orunel::TamSign* own = FindOwn(byte))
    return std::string(own->isSign ? "sign" : "symbol") + " " + Hex(std::u32string(1, own->unicode));
  const std::string letter = LetterOf(byte);
  if (!letter.empty()) return "letter " + Hex(orunel::DecodeUtf8(letter));
  const char32_t latin = orunel::Cp1252ToUnicode(static_cast<unsigned char>(byte));
  const bool control = latin < 0x20 || (latin >= 0x7F && latin < 0xA0);
  if (control) return "none";
  return "latin " + Hex(std::u32string(1, latin));
}

// The code points the font maps to the byte's glyph.
std::string Places(int byte) {
  const auto value = static_cast<unsigned char>(byte);
  std::u32string places(1, orunel::Cp1252ToUnicode(value));
  const char32_t screen = orunel::TamByteToScreen(value);
  if (screen != places.front()) places.push_back(screen);
  return Hex(places);
}

}  // namespace

int main(int argc, char**) {
  if (argc != 1) {
    std::fputs("usage: tam_glyph_map (prints the glyph list on standard output)\n", stderr);
    return 2;
  }
  for (int byte = 0; byte < 256; ++byte) {
    const std::string what = Describe(byte);
    if (what == "none") {
      std::printf("%d none\n", byte);
      continue;
    }
    std::printf("%d %s %s\n", byte, what.c_str(), Places(byte).c_str());
  }
  return 0;
}
