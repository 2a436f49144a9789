// The spell check's dictionary questions: known words, and the suggestion passes with their length
// window, search-text shortening, caps and single listing.
#include "dictionary/spelling_lookups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/fixture_dictionary.h"
#include "support/word_rows.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

std::string Rows(const Words& ewords) {
  WordRows rows;
  for (const std::string& eword : ewords) rows.Add(Entry(eword, ""));
  return rows.Tsv();
}

TEST(SpellingLookupsTest, SuggestionsFollowThePassesInOrderEachWordOnce) {
  // "cart" stands twice (two senses); "ca" and "carton" are outside every window used below.
  FixtureDictionary fixture("spelling-suggestions",
                            {{"word", Rows({"car", "cart", "card", "cart", "cards", "carton", "ca", "cot",
                                            "box", "scar", "ox", "o'clock", "it's"})},
                             {"user", Rows({"carb", "tax", "Cart"})}});
  Dictionary& dictionary = fixture.dictionary();
  struct Case {
    std::string typed;
    Words expected;
  };
  const Case cases[] = {
      // Beginnings car, ca, c (cot); endings x (box); user beginnings (carb; "Cart" is "cart" again);
      // user endings (tax). Lengths 3 to 5 only.
      {"carx", {"car", "cart", "card", "cards", "cot", "box", "carb", "tax"}},
      // One character: lengths 0 to 2.
      {"x", {"ox"}},
      // The whole word is a match too; then the endings "car", "ar", "r".
      {"scar", {"scar", "car"}},
      {"zzz", {}},
      {"", {}},
      // Quotes, "%" and "_" are letters of the word, not wildcards or the end of a literal.
      {"o'clok", {"o'clock"}},
      {"it's", {"it's", "cards"}},
      {"%", {}},
      {"_", {}},
      {"%_", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SpellingSuggestions(dictionary, c.typed), c.expected) << c.typed;
}

// Thirty words for each pass: every pass stops as soon as the list holds more than its cap.
TEST(SpellingLookupsTest, EachPassEndsAtItsCapAndTheListNeverPassesEightyOne) {
  Words words, users;
  for (int i = 10; i < 40; ++i) {
    words.push_back("b" + std::to_string(i) + "a");  // beginning with b
    words.push_back("y" + std::to_string(i) + "q");  // ending with q
    users.push_back("b" + std::to_string(i) + "u");
    users.push_back("y" + std::to_string(i) + "v");
  }
  FixtureDictionary fixture("spelling-caps", {{"word", Rows(words)}, {"user", Rows(users)}});
  const Words list = SpellingSuggestions(fixture.dictionary(), "bzzq");
  ASSERT_EQ(list.size(), 61u);  // no user word ends in q
  EXPECT_EQ(list[0], "b10a");
  EXPECT_EQ(list[20], "b30a");
  EXPECT_EQ(list[21], "y10q");
  EXPECT_EQ(list[40], "y29q");
  EXPECT_EQ(list[41], "b10u");
  EXPECT_EQ(list[60], "b29u");

  const Words all = SpellingSuggestions(fixture.dictionary(), "b");  // lengths 0 to 2: nothing
  EXPECT_TRUE(all.empty());
  const Words many = SpellingSuggestions(fixture.dictionary(), "bxxv");
  EXPECT_EQ(many.size(), 81u);
  EXPECT_EQ(std::set<std::string>(many.begin(), many.end()).size(), many.size());
  EXPECT_EQ(many[21], "b10u");  // no word of table word ends in v
  EXPECT_EQ(many[80], "y39v");
}

// The words the translator finds: ewords of word and user, and the altwords of word (plurals and
// verbs' -s forms), which are no headwords of their own.
TEST(SpellingLookupsTest, KnownWordsAreTheWordsTheTranslatorFindsWithoutRegardToCase) {
  const std::string words = WordRows()
                                .Add(Entry("tree", "").Nid(8).Altword("trees"))
                                .Add(Entry("eat", "").Vid(1).Altword("eats"))
                                .Add(Entry("it's", ""))
                                .Tsv();
  const std::string users = WordRows().Add(Entry("zorb", "").Altword("zorbs")).Tsv();
  FixtureDictionary fixture("spelling-known", {{"word", words}, {"user", users}});
  Dictionary& dictionary = fixture.dictionary();
  for (const char* known : {"tree", "TREE", "trees", "Trees", "eats", "zorb", "it's"})
    EXPECT_TRUE(WordOrUserHolds(dictionary, known)) << known;
  // The translator looks up table user by eword only.
  for (const char* unknown : {"", "tre", "tree ", "zorb'", "zorbs", "treess"})
    EXPECT_FALSE(WordOrUserHolds(dictionary, unknown));

  Dictionary closed(fixture.folder() / "nowhere");
  EXPECT_FALSE(WordOrUserHolds(closed, "tree"));
  EXPECT_TRUE(SpellingSuggestions(closed, "tree").empty());
}

}  // namespace
}  // namespace orunel::testing
