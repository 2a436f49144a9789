// A clause the analysis could not read whole: the English holds a verb, and the records of its
// verb group came out with none. The run's count and the clause pane's mark are in
// sentence_driver_test.cpp and everyday_sentences.tsv.
#include "engine/sentence/partial_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"

namespace orunel::testing {
namespace {

WordRecord Record(const std::string& eword, int vid) {
  WordRecord record;
  record.eword = eword;
  record.tword = "x";
  record.vid = vid;
  return record;
}

TEST(PartialAnalysisTest, AClauseWhoseVerbGroupLostItsVerbIsPartlyAnalysed) {
  const LookedUp command = Rows({"be 5 0 0 0 0 0", "a 0 0 0 0 0 0", "good 0 0 0 0 2 0", "boy 0 5 0 0 0 0"});
  const LookedUp statement =
      Rows({"he 0 5 0 0 1 0", "is 5 0 0 0 0 0", "a 0 0 0 0 0 0", "doctor 0 5 0 0 0 0"});
  const LookedUp went = Rows({"he 0 5 0 0 1 0", "went 1 0 0 0 0 1"});
  const LookedUp phrase = Rows({"the 0 0 0 0 0 0", "rich 0 0 0 0 2 0", "house 0 8 0 0 0 0"});
  // A verb the rows rules settled as a noun is none.
  const LookedUp noun = Rows({"the 0 0 0 0 0 0", "swimming 2 8 0 0 0 3"});
  const std::vector<WordRecord> nouns = {Record("boy", 0)};
  const std::vector<WordRecord> withVerb = {Record("boy", 0), Record("be", 5)};

  // "be a good boy" read as ஒரு நல்ல பையன்: the command's verb is lost.
  EXPECT_TRUE(VerbLost(command.call, nouns, false));
  EXPECT_FALSE(VerbLost(command.call, withVerb, false));
  // A copula between a subject and its complement may go unsaid (அவன் ஒரு மருத்துவர்).
  EXPECT_FALSE(VerbLost(statement.call, nouns, true));
  EXPECT_TRUE(VerbLost(statement.call, nouns, false));
  // Another verb is never left unsaid.
  EXPECT_TRUE(VerbLost(went.call, nouns, true));
  EXPECT_FALSE(VerbLost(went.call, {Record("went", 1)}, true));
  // A phrase without a verb has none to lose.
  EXPECT_FALSE(VerbLost(phrase.call, nouns, false));
  EXPECT_FALSE(VerbLost(noun.call, nouns, false));
}

}  // namespace
}  // namespace orunel::testing
