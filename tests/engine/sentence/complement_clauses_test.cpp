// Opening a complement clause that comes without "that", on the lower-case words of a sentence
// after the contractions.
#include "engine/sentence/words/complement_clauses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

TEST(ComplementClausesTest, AClauseAfterAReportingVerbOpensWithThat) {
  const std::pair<const char*, const char*> cases[] = {
      {"i think he is tired.", "i think that he is tired."},
      {"we hope you will win", "we hope that you will win"},
      {"she said she was busy.", "she said that she was busy."},
      // The verb's object stands between: a pronoun or a name.
      {"tell him i am at home.", "tell him that i am at home."},
      {"promise ravi you will write.", "promise ravi that you will write."},
      // Left as they are: "that" is there already, the pronoun is the verb's object, a question
      // word opens the clause, no reporting verb, and a clause that does not open with a subject
      // pronoun and an auxiliary.
      {"i think that he is tired.", "i think that he is tired."},
      {"i know you well.", "i know you well."},
      {"i know where she is.", "i know where she is."},
      {"he is tired.", "he is tired."},
      {"i think he knows.", "i think he knows."},
      {"she told me.", "she told me."},
      {"i think", "i think"},
  };
  for (const auto& [english, expected] : cases) {
    std::vector<std::string> words = WordsBetweenBlanks(english);
    OpenUnmarkedComplement(testing::ShippedDictionaryLexicon(), words);
    EXPECT_EQ(JoinWithBlanks(words), expected) << english;
  }
}

}  // namespace
}  // namespace orunel
