// The frequency list as shipped, its reader, and the coverage count against the built dictionary.
#include "frequent_words.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "dictionary/dictionary_db.h"

namespace orunel {
namespace {

const std::filesystem::path kShippedList =
    std::filesystem::path(ORUNEL_TEST_SOURCE_DIR) / "data/quality/frequent_words.txt";

TEST(FrequentWordsTest, TheShippedListKeepsItsRules) {
  std::string error;
  const auto words = ReadWordList(kShippedList, error);
  ASSERT_TRUE(words) << error;
  EXPECT_EQ(words->size(), 5000u);
  std::set<std::string> seen;
  for (const std::string& word : *words) {
    EXPECT_TRUE(seen.insert(word).second) << "twice: " << word;
    // Plain words only: letters, lower case but for I, no single letters but a and I.
    bool letters = !word.empty();
    for (char c : word) letters = letters && ((c >= 'a' && c <= 'z') || word == "I");
    EXPECT_TRUE(letters) << word;
    EXPECT_TRUE(word.size() > 1 || word == "a" || word == "I") << word;
  }
  std::ifstream in(kShippedList);
  std::string header;
  std::getline(in, header);
  EXPECT_EQ(header.rfind("# ", 0), 0u) << "the list opens with its source and licence";
}

TEST(FrequentWordsTest, TheReaderSkipsCommentsAndBlanks) {
  const std::filesystem::path file = std::filesystem::path(ORUNEL_TEST_TMP_DIR) / "frequent_words_test.txt";
  std::ofstream(file, std::ios::binary) << "# source\n\nthe\r\n  house \n# note\nI\n";
  std::string error;
  const auto words = ReadWordList(file, error);
  ASSERT_TRUE(words) << error;
  EXPECT_EQ(*words, (std::vector<std::string>{"the", "house", "I"}));
  std::ofstream(file, std::ios::binary) << "# only a comment\n";
  EXPECT_FALSE(ReadWordList(file, error));
  EXPECT_NE(error.find("holds no words"), std::string::npos) << error;
  EXPECT_FALSE(ReadWordList(file.string() + ".missing", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// Found through the translator's lookup: base forms, inflected forms (their own rows), the
// pronoun in capitals and a word the sentence rewrites (cannot: can not); a made-up word is not.
TEST(FrequentWordsTest, MissingWordsAreThoseNoLookupFinds) {
  Dictionary dictionary{ORUNEL_TEST_PROGRAM_DIR};
  ASSERT_TRUE(dictionary.EnsureOpen()) << dictionary.LastOpenError();
  const std::vector<std::string> words = {"house",  "went", "books",  "I",
                                          "qzxvwk", "the",  "cannot", "blorptangle"};
  EXPECT_EQ(MissingWords(dictionary, words), (std::vector<std::string>{"qzxvwk", "blorptangle"}));
}

TEST(FrequentWordsTest, TheCoverageLineCountsAndListsTheMissingWords) {
  const std::vector<std::string> missing = {"w1", "w2", "w3", "w4",  "w5", "w6",
                                            "w7", "w8", "w9", "w10", "w11"};
  const std::string line = FormatWordCoverage("list.txt", 200, missing, false);
  EXPECT_EQ(line, "Frequent words of list.txt: 11 of 200 missing from the dictionary (94.5% found)\n");
  const std::string all = FormatWordCoverage("list.txt", 200, missing, true);
  EXPECT_NE(all.find("\n  w1 w2 w3 w4 w5 w6 w7 w8 w9 w10\n  w11\n"), std::string::npos) << all;
}

}  // namespace
}  // namespace orunel
