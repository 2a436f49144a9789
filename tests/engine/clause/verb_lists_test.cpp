// The verb lists resverb and natverb.
#include "engine/clause/verb_lists.h"

#include <gtest/gtest.h>

#include "engine/clause/clause_fixture.h"

namespace orunel::testing {
namespace {

TEST_F(ClauseTest, ResVerbResolvesAWordAndWritesItsIdBack) {
  struct Case {
    std::string argument;
    bool listed;
    std::string afterCall;
  };
  const Case cases[] = {
      {"21", true, "21"},  // a word id is counted directly
      {"20", false, "20"},
      {"go", true, "21"},    // an English word becomes its word id
      {"goes", true, "21"},  // found only as an altword
      {"eat", false, "20"},
      {"the", false, "the"},  // a row without a word id
      {"xylophone", false, "xylophone"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    std::string wordid = c.argument;
    EXPECT_EQ(ResVerb(dictionary(), wordid), c.listed) << c.argument;
    EXPECT_EQ(wordid, c.afterCall) << c.argument;
  }
}

TEST_F(ClauseTest, NatVerbCountsInItsOwnTable) {
  std::string eat = "eats";
  EXPECT_TRUE(NatVerb(dictionary(), eat));
  EXPECT_EQ(eat, "20");
  std::string go = "go";
  EXPECT_FALSE(NatVerb(dictionary(), go));
  EXPECT_EQ(go, "21");
}

TEST(VerbLists, ClosedDictionaryListsNothing) {
  Dictionary closed("/nonexistent-folder");
  std::string word = "go";
  EXPECT_FALSE(ResVerb(closed, word));
  EXPECT_EQ(word, "go");
}

}  // namespace
}  // namespace orunel::testing
