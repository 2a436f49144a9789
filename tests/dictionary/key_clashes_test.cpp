// The compiler refuses sources in which two rows of word hold one generated key, naming the file,
// the line and the line that held the key first; and it ships the file in WAL mode.
#include "key_clashes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dictionary_compiler.h"
#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::kWordHeader;
using testing::TestTmpDir;

std::string Row(const std::string& eword, const std::string& altword, int wordid) {
  return eword + "\tகூட்டம்\t0\t8\t2\t0\t0\t0\t" + altword + "\t" + std::to_string(wordid) + "\n";
}

TEST(KeyClashes, GeneratedKeysAreKnownByTheirShape) {
  const std::pair<const char*, bool> cells[] = {
      {"wrd083021", true},      {"wrd083021s", true}, {"PAP000007", true},
      {"wrd1234567", true},     {"wrd08302", false},  {"wrd083021x", false},
      {"the wrd083021", false}, {"wrd", false},       {"meeting", false},
      {"wrd083021ss", false},   {"", false}};
  for (const auto& [cell, generated] : cells) EXPECT_EQ(IsGeneratedKey(cell), generated) << cell;
}

TEST(KeyClashes, TwoRowsUnderOneKeyAreRefusedWithFileAndLine) {
  struct Case {
    const char* name;
    std::string rows;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"one key for two entries",
       Row("wrd083021", "wrd083021s", 1) + Row("wrd083021", " ", 2),
       {"word.tsv:3: the key wrd083021 is already the key of line 2"}},
      {"a key in another case",
       Row("wrd083021", " ", 1) + Row("WRD083021", " ", 2),
       {"word.tsv:3: the key WRD083021 is already the key of line 2"}},
      {"an entry under another's plural key",
       Row("wrd000001", "wrd000001s", 1) + Row("wrd000001s", " ", 2),
       {"word.tsv:3: the key wrd000001s is already the key of line 2"}},
      {"a plural key given twice",
       Row("pap000001", "wrd000002s", 1) + Row("wrd000002", "wrd000002s", 2),
       {"word.tsv:3: the key wrd000002s is already the key of line 2"}},
      // English words may stand in several rows (the forms of a verb); only generated keys are keys.
      {"no clash", Row("run", " ", 1) + Row("run", " ", 1) + Row("wrd000001", "wrd000001s", 2), {}},
  };
  for (const Case& c : cases) {
    const auto folder = TestTmpDir("clash");
    std::ofstream(folder / "word.tsv", std::ios::binary) << kWordHeader << c.rows;
    EXPECT_EQ(KeyClashes(folder / "word.tsv"), c.errors) << c.name;
    const CompileResult result = CompileDictionary(folder, folder / "dict.dat");
    EXPECT_EQ(result.ok, c.errors.empty()) << c.name;
    EXPECT_EQ(result.errors, c.errors) << c.name;
    EXPECT_EQ(std::filesystem::exists(folder / "dict.dat"), c.errors.empty()) << c.name;
  }
}

TEST(KeyClashes, TheShippedSourcesHaveNone) {
  EXPECT_EQ(KeyClashes(std::filesystem::path(ORUNEL_TEST_SOURCE_DIR) / "data/dictionary/word.tsv"),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace orunel
