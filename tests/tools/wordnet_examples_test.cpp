// The WordNet examples as the quality tool reads them: the quoted parts of a gloss, and the words a
// sentence is looked up by. The corpus itself is never read here: the report is run by hand.
#include "wordnet_examples.h"

#include <gtest/gtest.h>

#include <fstream>

namespace orunel {
namespace {

TEST(WordNetExamplesTest, TheQuotedPartsOfAGlossAreTheExamples) {
  // Each case pairs a data line with its examples, the double-quoted parts of the gloss, trimmed
  // (" She sighed sadly " gives "She sighed sadly"); a gloss without quotes, an indented licence
  // line or an unclosed quote gives none.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"00003553 03 n 02 whole 0 unit 0 015 @ 00002684 n 0000 | an assemblage of parts; \"how big is that "
       "part compared to the whole?\"; \"the team is a unit\"  ",
       {"how big is that part compared to the whole?", "the team is a unit"}},
      {"01234567 29 v 01 sigh 0 001 @ 00001740 v 0000 01 + 08 00 | heave or utter a sigh; \" She sighed "
       "sadly \"  ",
       {"She sighed sadly"}},
      {"00001740 03 n 01 entity 0 003 ~ 00001930 n 0000 | that which is perceived to have its own existence "
       " ",
       {}},
      {"  1 This software and database is being provided \"AS IS\"", {}},
      {"00002684 03 n 02 object 0 | a thing; \"unclosed", {}},
  };
  for (const auto& [line, examples] : cases) EXPECT_EQ(ExamplesOfDataLine(line), examples) << line;
}

// Words split at spaces and punctuation: an apostrophe inside a word stays (didn't), a possessive
// 's goes (boy's gives boy), as do brackets and the question mark.
TEST(WordNetExamplesTest, ASentenceIsLookedUpByItsWords) {
  EXPECT_EQ(LookupWords("He didn't go, did he?"),
            (std::vector<std::string>{"He", "didn't", "go", "did", "he"}));
  EXPECT_EQ(LookupWords("the boy's kite (a red one)"),
            (std::vector<std::string>{"the", "boy", "kite", "a", "red", "one"}));
  // A digit or a slash anywhere leaves the whole sentence with no words, not just fewer.
  EXPECT_TRUE(LookupWords("he scored 3 goals").empty());
  EXPECT_TRUE(LookupWords("either/or").empty());
}

// With no data.noun in the folder the read fails, and the error names that file.
TEST(WordNetExamplesTest, AMissingCorpusIsReported) {
  std::string error;
  EXPECT_FALSE(ReadWordNetExamples(std::filesystem::path(ORUNEL_TEST_TMP_DIR) / "no-wordnet-here", error));
  EXPECT_NE(error.find("data.noun"), std::string::npos) << error;
}

TEST(WordNetExamplesTest, EachExampleIsReadOnce) {
  const std::filesystem::path folder = std::filesystem::path(ORUNEL_TEST_TMP_DIR) / "wordnet-examples-test";
  std::filesystem::create_directories(folder);
  // The indented licence line carries a quote that must not count as an example.
  std::ofstream(folder / "data.noun")
      << "  1 licence \"quoted\"\n00000001 03 n | a; \"the dog barked\"; \"a cat\"\n";
  std::ofstream(folder / "data.verb") << "00000002 29 v | b; \"the dog barked\"\n";
  std::ofstream(folder / "data.adj") << "";
  std::ofstream(folder / "data.adv") << "00000003 02 r | c; \"run fast\"\n";
  std::string error;
  // The files are read noun, verb, adj, adv: the verb file's repeat is dropped, the empty adj file
  // adds nothing, and first appearances keep their order.
  const auto examples = ReadWordNetExamples(folder, error);
  ASSERT_TRUE(examples) << error;
  EXPECT_EQ(*examples, (std::vector<std::string>{"the dog barked", "a cat", "run fast"}));
}

}  // namespace
}  // namespace orunel
