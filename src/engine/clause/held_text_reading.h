#pragma once
// The two directions between word translation and the held texts of a sentence: word translation
// reads a held abbreviation, time or passage when it meets its "tmp" token, and the reading of a
// held text translates its words one by one.
#include <string>

namespace orunel {

class HeldTextReader {
 public:
  virtual ~HeldTextReader() = default;
  // The Tamil reading (TAM text) of a held text; "" when it has none.
  virtual std::string ReadHeldText(const std::string& held) = 0;
};

class HeldWordReader {
 public:
  virtual ~HeldWordReader() = default;
  // One word of a held text as its reading translates it: nothing is appended to the output
  // records. word may be rewritten; wPos is "" or ".". Returns the Tamil (TAM text) or "".
  virtual std::string ReadHeldWord(std::string& word, const std::string& wPos) = 0;
};

}  // namespace orunel
