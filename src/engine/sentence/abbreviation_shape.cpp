#include "engine/sentence/abbreviation_shape.h"

#include "dictionary/abbreviation_lookups.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

// Letters with a full stop between two of them, and nothing else: "u.s", "j.r.", "e.g.".
bool IsDottedLetters(const std::string& word) {
  bool innerStop = false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (IsAsciiLetter(word[k])) continue;
    if (word[k] != '.' || k == 0) return false;
    if (k + 1 < word.size()) {
      if (!IsAsciiLetter(word[k + 1])) return false;
      innerStop = true;
    }
  }
  return innerStop;
}

}  // namespace

bool IsAbbreviationShaped(Dictionary& dictionary, const std::string& word) {
  if (word.size() == 1) return IsAsciiLetter(word[0]);
  if (IsDottedLetters(word)) return true;
  return AbbreviationReading(dictionary, word).has_value();
}

}  // namespace orunel
