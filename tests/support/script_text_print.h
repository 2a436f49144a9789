#pragma once
// Lets a failed comparison of texts with script runs show the runs.
#include <ostream>

#include "tamil/script_text.h"

namespace orunel {

inline void PrintTo(const ScriptText& text, std::ostream* out) {
  for (const ScriptRun& run : text.Runs()) {
    *out << (run.script == Script::Tamil ? "[Tamil " : "[English ");
    for (const char c : run.bytes) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte >= 32 && byte < 127)
        *out << c;
      else
        *out << '{' << static_cast<int>(byte) << '}';
    }
    *out << ']';
  }
}

}  // namespace orunel
