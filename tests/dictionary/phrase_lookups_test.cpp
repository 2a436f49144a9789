// The phrase lookups against LIKE on literal text, which they replace: the same rows for every
// kind of text.
#include "dictionary/phrase_lookups.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {
namespace {

// Expressions whose neighbours in index order are easy to get wrong: other case, the characters
// LIKE gives a meaning, the ASCII signs between the capitals and the small letters, Windows-1252
// letters above 127 (ÿ is byte 255).
const char* kPhrases =
    "eword\tprepid\n"
    "ab\tp1\nabc\tp2\nABD\tp3\nab%x\tp4\nab_x\tp5\nab\\x\tp6\nab@\tp7\nab[\tp8\nab`\tp9\n"
    "abz\tp10\nac\tp11\na\tp12\nabÿ\tp13\nab€\tp14\nAB\tp15\nb\tp16\n";

int LikeCount(Dictionary& dictionary, const std::string& pattern) {
  return static_cast<int>(
      dictionary.DictDb->Scalar("SELECT count(*) FROM phrase WHERE eword LIKE ? ESCAPE '\\'", {pattern})
          .AsInt());
}

TEST(PhraseLookups, FindWhatLikeOnTheLiteralTextFinds) {
  FixtureDictionary fixture("phrase_range", {{"phrase", kPhrases}});
  Dictionary& d = fixture.dictionary();
  ASSERT_TRUE(d.DictDb);
  const std::string probes[] = {"ab", "AB", "a",      "abc",    "ab%", "ab_", "ab\\", "ab@", "ab[", "ab`", "",
                                "zz", "b",  "ab\xFF", "ab\x80", "aB",  "abz", "ac",   "abd", "%",   "_"};
  for (const std::string& probe : probes) {
    EXPECT_EQ(CountPhrasesStartingWith(d, probe), LikeCount(d, EscapeLike(probe) + "%"))
        << "prefix " << probe;
    EXPECT_EQ(CountPhrasesMatching(d, probe), LikeCount(d, EscapeLike(probe))) << "whole " << probe;
  }
  EXPECT_EQ(CountPhrasesStartingWith(d, "ab"), 13);
  EXPECT_EQ(FirstPhraseId(d, "ab"), "p1");  // the first stored of "ab" and "AB"
  EXPECT_EQ(FirstPhraseId(d, "ab%"), std::nullopt);
}

}  // namespace
}  // namespace orunel::testing
