#pragma once
// What every fuzz entry point uses to state a property: a broken one names its line and stops the
// process, so that the fuzzer keeps the input and the regression replay fails on it.
#include <cstdio>
#include <cstdlib>

namespace orunel::fuzz {

// The caller's file and line come from the compiler's builtins (clang 14 has no source_location).
inline void Check(bool holds, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "property broken at %s:%d\n", file, line);
  std::abort();
}

}  // namespace orunel::fuzz
