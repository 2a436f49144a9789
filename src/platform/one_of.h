#pragma once
// Whether a code is one of a few listed codes: the test the letter, word and clause rules make.
#include <initializer_list>

namespace orunel {

constexpr bool OneOf(int value, std::initializer_list<int> codes) {
  for (int code : codes)
    if (value == code) return true;
  return false;
}

}  // namespace orunel
