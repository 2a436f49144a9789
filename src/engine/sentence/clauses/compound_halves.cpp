/*
 * Rewrites the left half of a "so ... that" sentence, word by word, turning each "so" into "very".
 */
#include "engine/sentence/clauses/compound_halves.h"

#include <vector>

#include "platform/byte_text.h"

namespace orunel {

std::string SoSaidAsVery(const std::string& left) {
  std::vector<std::string> words = SplitAtBlanks(left);
  // Only the exact lowercase word changes; "So" stays as it is.
  for (std::string& word : words)
    if (word == "so") word = "very";
  return JoinWithBlanks(words);
}

}  // namespace orunel
