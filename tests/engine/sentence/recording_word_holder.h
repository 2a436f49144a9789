#pragma once
// A word holder for the tests of rules that hold a word as a token: it records each word held and
// gives it the token the translator's holder gives the n-th word it holds.
#include <string>
#include <vector>

#include "engine/sentence/shared/held_parts.h"

namespace orunel::testing {

class RecordingWordHolder : public WordHolder {
 public:
  std::string HoldWord(const std::string& word) override {
    held.push_back(word);
    return "\x01Temp0000" + std::to_string(held.size() - 1);
  }

  std::vector<std::string> held;
};

}  // namespace orunel::testing
