// "be going to V" (going_to.cpp), recast before phrase matching over the shipped word classes.
// Its Tamil is in everyday_sentences.tsv (rule going_to).
#include "engine/sentence/words/going_to.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

std::string Recast(const std::string& sentence) {
  std::vector<std::string> words = WordsBetweenBlanks(sentence);
  // The verbs of this table; "market" and "the" are none.
  RecastGoingTo(ShippedDictionaryLexicon(), words,
                [](const std::string& word) { return word == "eat" || word == "come" || word == "leave"; });
  return JoinWithBlanks(words);
}

TEST(GoingToTest, BeGoingToAVerbIsGoToItInTheTenseOfBe) {
  const std::pair<const char*, const char*> cases[] = {
      {"i am going to eat", "i go to eat"},
      {"he was going to leave", "he went to leave"},
      {"are you going to eat", "do you go to eat"},
      {"were they going to come", "did they go to come"},
      {"she is not going to come", "she does not go to come"},
      {"is the boy going to eat", "does the boy go to eat"},
      // Left as they are: a place after "to", no "be" before "going", no verb after "to".
      {"i am going to the market", "i am going to the market"},
      {"i am going to market", "i am going to market"},
      {"going to eat", "going to eat"},
      {"i am going to", "i am going to"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(Recast(english), recast) << english;
}

}  // namespace
}  // namespace orunel::testing
