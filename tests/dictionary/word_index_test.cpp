// The lexicon's word index: every word put in is found with its value, through the table's growth,
// and a word not put in (a prefix, a longer word, another case, the empty word) is not.
#include "dictionary/word_index.h"

#include <gtest/gtest.h>

#include <string>

namespace orunel {
namespace {

TEST(WordIndex, FindsEveryWordPutInAndNoOther) {
  WordIndex<int> index;
  EXPECT_EQ(index.Find("the"), nullptr);
  // Enough words to grow the table several times.
  for (int k = 0; k < 1000; ++k) index.Insert("w" + std::to_string(k)) = k;
  index.Insert("the") = -1;
  for (int k = 0; k < 1000; ++k) {
    const int* found = index.Find("w" + std::to_string(k));
    ASSERT_NE(found, nullptr) << k;
    EXPECT_EQ(*found, k);
  }
  ASSERT_NE(index.Find("the"), nullptr);
  EXPECT_EQ(*index.Find("the"), -1);
  for (const char* absent : {"th", "thee", "The", "", "w1000", "w01"})
    EXPECT_EQ(index.Find(absent), nullptr) << absent;
}

// The hash reads a word's length and its first, middle and last bytes: words alike in those are
// still told apart by the words themselves.
TEST(WordIndex, WordsAlikeInTheBytesHashedAreToldApart) {
  WordIndex<int> index;
  const std::string alike[] = {"abcde", "axcye", "aacae", "abcze", "a"};
  for (int k = 0; k < 5; ++k) index.Insert(alike[k]) = k;
  for (int k = 0; k < 5; ++k) {
    ASSERT_NE(index.Find(alike[k]), nullptr) << alike[k];
    EXPECT_EQ(*index.Find(alike[k]), k);
  }
  for (const char* absent : {"azcze", "abce", "aa", "b"}) EXPECT_EQ(index.Find(absent), nullptr) << absent;
}

TEST(WordIndex, InsertingAWordAgainKeepsItsValue) {
  WordIndex<std::string> index;
  index.Insert("is") = "copula";
  EXPECT_EQ(index.Insert("is"), "copula");
  index.Insert("") = "empty";
  EXPECT_EQ(*index.Find(""), "empty");
  EXPECT_EQ(*index.Find("is"), "copula");
}

}  // namespace
}  // namespace orunel
