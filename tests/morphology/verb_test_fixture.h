#pragma once
// A verb generator over a small opened dictionary, and readable TAM byte lists for failures.
#include <gtest/gtest.h>

#include <string>

#include "morphology/verb_generator.h"
#include "support/fixture_dictionary.h"
#include "support/tam_codes.h"

namespace orunel::testing {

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
