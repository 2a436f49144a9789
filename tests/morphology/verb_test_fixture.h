#pragma once
// A verb generator over a small opened dictionary, and readable TAM byte lists for failures.
#include <gtest/gtest.h>

#include <string>

#include "morphology/verb_generator.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {

// "{170 234 140}": TAM text as its glyph codes, so a failing comparison shows what differs.
inline std::string Codes(const std::string& text) {
  std::string out = "{";
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0) out += ' ';
    out += std::to_string(static_cast<unsigned char>(text[i]));
  }
  return out + "}";
}

// The generator only opens the dictionary; one empty dictionary serves every test.
inline Dictionary& VerbTestDictionary() {
  static FixtureDictionary fixture("verb_generator", {});
  return fixture.dictionary();
}

class VerbGeneratorTest : public ::testing::Test {
 protected:
  // The form alone, for tables; a test of write-backs calls Tamilverb with its own variables.
  std::string Verb(std::string root, VerbArgs args) { return Tamilverb(generator, root, args); }

  ClauseFlags flags;
  VerbGenerator generator{VerbTestDictionary(), flags};
};

}  // namespace orunel::testing
