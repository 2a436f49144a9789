// Joined predicates on rows built by hand: one subject with two adjective predicates joined by
// "but" or "and" is read as two clauses, each with the subject and the copula; any other sentence
// is one clause.
#include "engine/sentence/clauses/joined_predicates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"

namespace orunel::testing {
namespace {

std::optional<JoinedPredicates> Find(const std::vector<std::string>& rows) {
  const LookedUp looked = Rows(rows);
  return FindJoinedPredicates(ShippedDictionaryLexicon(), looked.call.WordAttributes,
                              looked.call.WordRowCount);
}

const char* const kThe = "the 0 0 0 0 0 0";
const char* const kOld = "old 0 0 0 0 2 0";
const char* const kMan = "man 0 5 0 0 0 0";
const char* const kHe = "he 0 5 0 0 1 0";
const char* const kIs = "is 5 0 0 0 0 0";
const char* const kNot = "not 6 0 0 0 0 0";
const char* const kBut = "but 0 0 0 0 0 0";
const char* const kAnd = "and 0 0 0 0 0 0";
const char* const kPoor = "poor 0 0 0 0 2 0";
const char* const kKind = "kind 0 0 0 0 2 0";
const char* const kVery = "very 0 0 0 0 3 0";

TEST(JoinedPredicatesTest, EachAdjectiveGetsTheSubjectAndTheCopula) {
  const auto poorButKind = Find({kThe, kOld, kMan, kIs, kPoor, kBut, kKind});
  ASSERT_TRUE(poorButKind);
  EXPECT_EQ(poorButKind->Left, "the old man is poor");
  EXPECT_EQ(poorButKind->Right, "the old man is kind");
  EXPECT_EQ(poorButKind->Connector, "but");
  EXPECT_EQ(poorButKind->SubjectWords, 2) << "the article opens no Tamil word";

  // Adverbs before each adjective, and a "not" of each predicate's own.
  const auto veryKind = Find({kHe, "was 5 0 0 0 0 1", kPoor, kAnd, kVery, kKind});
  ASSERT_TRUE(veryKind);
  EXPECT_EQ(veryKind->Left, "he was poor");
  EXPECT_EQ(veryKind->Right, "he was very kind");
  EXPECT_EQ(veryKind->Connector, "and");
  const auto notNot = Find({kHe, kIs, kNot, kPoor, kAnd, kNot, kKind});
  ASSERT_TRUE(notNot);
  EXPECT_EQ(notNot->Left, "he is not poor");
  EXPECT_EQ(notNot->Right, "he is not kind");
  const auto notBut = Find({kHe, kIs, kNot, kPoor, kBut, kKind});
  ASSERT_TRUE(notBut);
  EXPECT_EQ(notBut->Right, "he is kind");
}

TEST(JoinedPredicatesTest, AnyOtherSentenceIsOneClause) {
  const std::vector<std::vector<std::string>> others = {
      // A noun among the predicates, or a word that may be a noun too.
      {kHe, kIs, kPoor, kBut, "doctor 0 5 0 0 0 0"},
      {kHe, kIs, "fast 0 8 2 0 2 0", kAnd, kKind},
      // Something after the second adjective, or no adjective at the end of the first predicate.
      {kHe, kIs, kPoor, kBut, kKind, "today 0 0 0 0 3 0"},
      {kHe, kIs, kVery, kBut, kKind},
      // A verb in the subject, a further connector, no copula, a question.
      {kHe, "said 1 0 0 0 0 1", kIs, kPoor, kBut, kKind},
      {kHe, kIs, kPoor, kBut, kKind, kAnd, "tall 0 0 0 0 2 0"},
      {kHe, "looked 1 0 0 0 0 1", kPoor, kBut, kKind},
      {kIs, kHe, kPoor, kBut, kKind},
      // "not ... and" without a "not" after "and": its scope is unclear.
      {kHe, kIs, kNot, kPoor, kAnd, kKind},
      // Nothing on one side of the connector.
      {kHe, kIs, kPoor, kBut},
  };
  for (const auto& rows : others) {
    std::string sentence;
    for (const std::string& row : rows) sentence += row.substr(0, row.find(' ')) + " ";
    EXPECT_FALSE(Find(rows)) << sentence;
  }
}

TEST(JoinedPredicatesTest, OnlyTheGivenRowsAreRead) {
  const LookedUp looked = Rows({kHe, kIs, kPoor, kBut, kKind});
  EXPECT_TRUE(FindJoinedPredicates(ShippedDictionaryLexicon(), looked.call.WordAttributes, 5));
  EXPECT_FALSE(FindJoinedPredicates(ShippedDictionaryLexicon(), looked.call.WordAttributes, 4));
  EXPECT_TRUE(FindJoinedPredicates(ShippedDictionaryLexicon(), looked.call.WordAttributes, 50))
      << "no row beyond the table is read";
}

}  // namespace
}  // namespace orunel::testing
