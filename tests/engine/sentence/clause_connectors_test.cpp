// The connector scan alone, on rows built by hand, with the word classes of a small dictionary
// compiled by the dictionary compiler: "that" before a preposition of an object's complement is
// the pronoun, and a coordinator before an adverb joins clauses only when a subject follows the
// adverb.
#include "engine/sentence/clauses/clause_connectors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {
namespace {

ConnectorSplit Split(const std::vector<std::string>& rows) {
  static FixtureDictionary fixture("clause_connectors", WithShippedLexicon({}));
  const LookedUp looked = Rows(rows);
  return FindConnector(fixture.dictionary().WordLexicon(), looked.call.WordAttributes,
                       static_cast<int>(rows.size()));
}

const char* const kI = "i 0 1 0 0 1 0";
const char* const kHe = "he 0 5 0 0 1 0";
const char* const kShe = "she 0 6 0 0 1 0";
const char* const kThat = "that 0 8 2 0 0 0";
const char* const kAnd = "and 0 0 0 0 0 0";
const char* const kNow = "now 0 0 0 0 3 0";
const char* const kSang = "sang 1 0 0 0 0 1";

TEST(ClauseConnectorRulesTest, ThatBeforeAComplementPrepositionIsThePronoun) {
  // put that on the table and go: the clauses join at "and".
  const ConnectorSplit put = Split({"put 1 0 0 0 0 0", kThat, "on 0 0 0 1 0 0", "the 0 0 0 0 0 0",
                                    "table 0 8 2 0 0 0", kAnd, "go 1 0 0 0 0 0"});
  EXPECT_TRUE(put.Compound);
  EXPECT_EQ(put.Word, "and");
  // i know that at five he came: a time preposition may open the clause itself.
  const ConnectorSplit know =
      Split({kI, "know 1 0 0 0 0 0", kThat, "at 0 0 0 1 0 0", "five 0 0 0 0 0 2", kHe, "came 1 0 0 0 0 1"});
  EXPECT_TRUE(know.Compound);
  EXPECT_EQ(know.Word, "that");
  EXPECT_EQ(know.Position, 2);
}

TEST(ClauseConnectorRulesTest, ACoordinatorBeforeAnAdverbJoinsClausesWhenASubjectFollows) {
  // she sang and now he/the band/my sister plays.
  for (const std::vector<std::string>& subject : {std::vector<std::string>{kHe},
                                                  {"the 0 0 0 0 0 0", "band 0 8 2 0 0 0"},
                                                  {"my 0 1 0 0 1 0", "sister 0 6 0 0 0 0"}}) {
    std::vector<std::string> rows = {kShe, kSang, kAnd, kNow};
    rows.insert(rows.end(), subject.begin(), subject.end());
    rows.push_back("plays 1 0 0 0 0 0");
    const ConnectorSplit split = Split(rows);
    EXPECT_TRUE(split.Compound) << subject[0];
    EXPECT_EQ(split.Word, "and") << subject[0];
    EXPECT_EQ(split.Position, 2);
  }
  // she is tired and very sad: "and" joins two predicates, not clauses.
  EXPECT_FALSE(
      Split({kShe, "is 5 0 0 0 0 0", "tired 0 0 0 0 2 0", kAnd, "very 0 0 0 0 3 0", "sad 0 0 0 0 2 0"})
          .Compound);
}

// A leading "no" stands as its mark where the scan used to read "which", a connector: it splits the
// sentence where "which" did. The "and" after it passed over before an adjective leaves the mark
// the only connector before the verb (no old house became a school and then a shop), and a rule
// may repeat it after "and" (no car is faster than yours and no car is cheaper).
TEST(ClauseConnectorRulesTest, ALeadingNoCountsAsTheWhichItIsReadAs) {
  const std::vector<std::vector<std::string>> sentences = {
      {"X", kAnd, "old 0 0 0 0 2 0", "house 0 8 2 0 0 0", "became 1 0 0 0 0 1", "a 0 0 0 0 0 0",
       "school 0 8 2 0 0 0", kAnd, "then 0 0 0 0 3 0", "a 0 0 0 0 0 0", "shop 0 8 2 0 0 0"},
      {"X", kAnd, "car 0 8 2 0 0 0", "is 5 0 0 0 0 0", "faster 0 0 0 0 2 0", "than 0 0 0 1 0 0",
       "yours 0 0 0 0 0 0", kAnd, "X", kAnd, "car 0 8 2 0 0 0", "is 5 0 0 0 0 0", "cheaper 0 0 0 0 2 0"},
  };
  for (const std::vector<std::string>& words : sentences) {
    std::vector<std::string> withWhich = words;
    std::vector<std::string> withMark = words;
    for (size_t k = 0; k < words.size(); ++k) {
      if (words[k] != "X") continue;
      withWhich[k] = "which 0 0 0 0 5 0";
      withMark[k] = WithMarks("onone 0 0 0 0 5 0");
    }
    const ConnectorSplit which = Split(withWhich);
    const ConnectorSplit mark = Split(withMark);
    EXPECT_EQ(mark.Compound, which.Compound) << words[2];
    EXPECT_EQ(mark.Position, which.Position) << words[2];
    EXPECT_EQ(mark.Word, which.Word) << words[2];
  }
  // The first splits nowhere, as it did with "which".
  EXPECT_FALSE(Split({WithMarks("onone 0 0 0 0 5 0"), kAnd, "old 0 0 0 0 2 0", "house 0 8 2 0 0 0",
                      "became 1 0 0 0 0 1", kAnd, "then 0 0 0 0 3 0", "a 0 0 0 0 0 0", "shop 0 8 2 0 0 0"})
                   .Compound);
}

}  // namespace
}  // namespace orunel::testing
