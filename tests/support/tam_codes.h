#pragma once
// TAM text as its glyph codes ("{232 163}"), so that a failing comparison shows the bytes.
#include <string>

#include "tamil/tam_literal.h"

namespace orunel::testing {

inline std::string Codes(const std::string& text) {
  std::string out = "{";
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0) out += ' ';
    out += std::to_string(TamCode(text[i]));
  }
  return out + "}";
}

}  // namespace orunel::testing
