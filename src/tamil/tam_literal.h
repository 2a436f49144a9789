#pragma once
// TAM text is held as std::string: one byte per glyph code 0-255, in visual order.
#include <initializer_list>
#include <string>

namespace orunel {

// Builds TAM text from its glyph codes: tam({232, 163}) is kaa.
inline std::string tam(std::initializer_list<int> codes) {
  std::string text;
  text.reserve(codes.size());
  for (int code : codes) text.push_back(static_cast<char>(static_cast<unsigned char>(code)));
  return text;
}

// The glyph code of one byte of TAM text.
inline int TamCode(char c) {
  return static_cast<unsigned char>(c);
}

}  // namespace orunel
