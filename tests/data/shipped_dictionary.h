#pragma once
// The shipped dictionary, compiled from data/dictionary for one test, and small lookups on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "support/fixture_dictionary.h"
#include "support/tam_codes.h"

namespace orunel::testing {

inline std::filesystem::path SourceDir() {
  return ORUNEL_TEST_SOURCE_DIR;
}

// The cells of a UTF-8 TSV file, comment lines and the header row left out.
std::vector<std::vector<std::string>> ReadTsvRows(const std::filesystem::path& file);

class ShippedDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override;

  SqlDatabase& db() { return *dictionary_->DictDb; }
  Dictionary& dictionary() { return *dictionary_; }

  // The row the translator's lookup finds for an English word: the first word row by eword,
  // else the first by altword.
  Recordset FindWord(const std::string& english);
  // The wordid of the first verb-form row (vid above 0) of an English word, if it has one.
  std::optional<long long> VerbWordId(const std::string& english);

 private:
  std::optional<Dictionary> dictionary_;
};

}  // namespace orunel::testing
