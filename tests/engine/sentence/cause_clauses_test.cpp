// Moving a cause or concession clause to the front, on the lower-case sentence the ladder works on.
#include "engine/sentence/words/cause_clauses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

using testing::WithMarks;

TEST(CauseClausesTest, TheCauseGoesFirstAsAnOpeningObecauseClause) {
  const std::pair<const char*, const char*> cases[] = {
      {"we stayed home because it was raining.", "obecause it was raining and we stayed home."},
      {"because he was ill and my father did not go.", "obecause he was ill and my father did not go."},
      {"do not open the window because the dust will come in",
       "obecause the dust will come in and do not open the window"},
      // Left as they are: "because of", a further connector, a polite command, a "because" with
      // no clause before or after it, and a sentence too short to hold two clauses.
      {"he is late because of the rain.", "he is late because of the rain."},
      {"because of the rain and we stayed home.", "because of the rain and we stayed home."},
      {"he said that she came because she was ill.", "he said that she came because she was ill."},
      {"i came because you called and she went.", "i came because you called and she went."},
      {"because he was ill and tired and he stayed.", "because he was ill and tired and he stayed."},
      {"please do not talk because the baby is sleeping.",
       "please do not talk because the baby is sleeping."},
      {"because it rained and please stay.", "because it rained and please stay."},
      {"he came because.", "he came because."},
      {"because he came.", "because he came."},
  };
  for (const auto& [english, expected] : cases) {
    std::vector<std::string> words = WordsBetweenBlanks(english);
    FrontCauseClause(testing::ShippedDictionaryLexicon(), words);
    EXPECT_EQ(JoinWithBlanks(words), WithMarks(expected)) << english;
  }
}

TEST(CauseClausesTest, AConcessionGoesFirstAsAnOpeningOthoughClause) {
  const std::pair<const char*, const char*> cases[] = {
      {"although it was late and they kept working.", "othough it was late and they kept working."},
      {"though he was tired and he finished the work.", "othough he was tired and he finished the work."},
      {"even though she was ill and she went to school.", "othough she was ill and she went to school."},
      {"he finished the work although he was tired.", "othough he was tired and he finished the work."},
      {"she went to school even though she was ill.", "othough she was ill and she went to school."},
      // Left as they are: a "though" with no clause after it, a further connector, two
      // concessions, and an opening concession with no main clause after it.
      {"it was cold and though.", "it was cold and though."},
      {"it was cold though.", "it was cold though."},
      {"he came although he was ill but she went.", "he came although he was ill but she went."},
      {"although he was ill and tired and he came.", "although he was ill and tired and he came."},
      {"he came although tired though late.", "he came although tired though late."},
      {"although he was ill.", "although he was ill."},
  };
  for (const auto& [english, expected] : cases) {
    std::vector<std::string> words = WordsBetweenBlanks(english);
    FrontConcessionClause(testing::ShippedDictionaryLexicon(), words);
    EXPECT_EQ(JoinWithBlanks(words), WithMarks(expected)) << english;
  }
}

}  // namespace
}  // namespace orunel
