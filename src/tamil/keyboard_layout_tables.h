#pragma once
// The two Tamil keyboard layouts as fixed data: for every printable key the TAM codes it inserts,
// and for every consonant key the glyphs it forms with the pulli and with the vowels i, ii, u, uu.
#include <array>
#include <string_view>

namespace orunel {

// A key entry is six decimal digits: the TAM code the key inserts and a second code inserted after
// it (000 for none); "000000" inserts nothing; an empty entry is a key the layout does not map.
// A combining row is six digits: the character code of a consonant key and the glyph it forms.
struct KeyboardLayout {
  std::array<std::string_view, 34> KeySym;    // keys 32 to 64 at index key - 31
  std::array<std::string_view, 33> KeyUpper;  // keys 65 to 96 at index key - 64
  std::array<std::string_view, 31> KeyLow;    // keys 97 to 126 at index key - 96
  // Tables 1 to 5 at index table - 1, up to 27 rows each, searched from the first; "" is no row.
  std::array<std::array<std::string_view, 27>, 5> KeyCombine;
};

const KeyboardLayout& TypewriterLayoutTable();
const KeyboardLayout& Tamil99LayoutTable();

// The post editor's on-screen key (0 to 46) for a virtual key code; 0 for a code without a key.
// The same in both layouts.
int OnScreenKeyTableIndex(int virtualKey);

}  // namespace orunel
