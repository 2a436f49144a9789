#pragma once
// What every fuzz entry point uses to state a property: a broken one stops the process, so that
// the fuzzer keeps the input and the regression replay fails on it.
#include <cstdlib>

namespace orunel::fuzz {

inline void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace orunel::fuzz
