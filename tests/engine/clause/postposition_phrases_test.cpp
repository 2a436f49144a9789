// Clause analysis: prepositions become postpositions and their phrases go to the front.
#include <gtest/gtest.h>

#include "engine/clause/clause_fixture.h"

namespace orunel::testing {
namespace {

TEST_F(ClauseTest, PrepositionsFollowTheirPhrases) {
  struct Case {
    std::string english;
    std::string tamilOrder;
  };
  const Case cases[] = {
      {"in the house", "the house in"},
      {"the book on the table", "the table on the book"},
      {"in the house near the river", "the river near the house in"},
      {"the boy in the house near the river", "the river near the house in the boy"},
      // a preposition passes "and" inside its noun phrase
      {"in the house and the river", "the house and the river in"},
      // a phrase before the verbs
      {"eat in the house", "the house in eat"},
      {"the big mango", "the big mango"},
  };
  for (const Case& c : cases) EXPECT_EQ(Analyze(c.english, 1), c.tamilOrder) << c.english;
}

TEST_F(ClauseTest, ClausePartEndingInAPrepositionIsRemembered) {
  Analyze("in the house");
  EXPECT_TRUE(context_.Clause.PrepositionEnded);
  Analyze("the book on the table");
  EXPECT_FALSE(context_.Clause.PrepositionEnded);
}

}  // namespace
}  // namespace orunel::testing
