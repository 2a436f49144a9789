#pragma once
// Which byte values TAM text holds. The older TAM form gives bytes 128-255 to the Tamil letters, vowel
// signs and Tamil symbols, except for the codes that form nothing there (128, 129, 141-144, 157, 158,
// 165, 183, 202, 210-213) and those that keep their Windows-1252 punctuation (the quotes and bullet
// 145-149, the no-break space 160, the copyright sign 169). Below 128 it holds printable ASCII: the
// blank, digits and punctuation as themselves, the letters as glyphs of i and ii forms. Text columns
// hold each code as its Windows-1252 character, which five bytes do not have.
#include <array>
#include <cstddef>

namespace orunel {

namespace tam_codes_detail {
inline constexpr std::array<bool, 128> kTamilHighCodes = [] {
  std::array<bool, 128> tamil{};
  tamil.fill(true);
  for (int code : {128, 129, 141, 142, 143, 144, 145, 146, 147, 148, 149,
                   157, 158, 160, 165, 169, 183, 202, 210, 211, 212, 213})
    tamil[static_cast<size_t>(code - 128)] = false;
  return tamil;
}();
}  // namespace tam_codes_detail

// A byte of 128-255 that is Tamil in TAM text: a letter, a vowel sign or a Tamil symbol.
constexpr bool IsTamilHighCode(unsigned char code) {
  return code >= 128 && tam_codes_detail::kTamilHighCodes[code - 128];
}

// Any byte stored TAM text may hold: a glyph code that is no control byte (NUL, tabs, line breaks,
// DEL) and has a Windows-1252 character (129, 141, 143, 144 and 157 have none).
constexpr bool IsTamTextCode(unsigned char code) {
  return (code >= 32 && code != 127) && code != 129 && code != 141 && code != 143 && code != 144 &&
         code != 157;
}

}  // namespace orunel
