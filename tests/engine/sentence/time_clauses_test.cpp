// Moving a statement's time clause to the front, on the lower-case sentence the ladder works on.
#include "engine/sentence/time_clauses.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/support/shipped_lexicon.h"

namespace orunel {
namespace {

TEST(TimeClausesTest, AStatementsTimeClauseGoesFirst) {
  const std::pair<const char*, const char*> cases[] = {
      {"she smiled when she saw her mother.", "when she saw her mother and she smiled."},
      {"he came while i was sleeping", "when i was sleeping and he came"},
      {"while i was cooking and the phone rang.", "when i was cooking and the phone rang."},
      // Left as they are: a question, an indirect question, a sentence already compound, a
      // question after the time word, and a "when" with nothing before it.
      {"where were you when i called.", "where were you when i called."},
      {"i know when he came.", "i know when he came."},
      {"tell me when you are ready.", "tell me when you are ready."},
      {"please find out when the train leaves.", "please find out when the train leaves."},
      {"he came and she smiled when he sang.", "he came and she smiled when he sang."},
      {"i wonder when did he come.", "i wonder when did he come."},
      {"when the rain stopped and we went out.", "when the rain stopped and we went out."},
      {"he came when.", "he came when."},
  };
  for (const auto& [english, expected] : cases) {
    std::string sentence = english;
    FrontTimeClause(testing::ShippedDictionaryLexicon(), sentence);
    EXPECT_EQ(sentence, expected) << english;
  }
}

}  // namespace
}  // namespace orunel
