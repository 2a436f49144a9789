// Moving a statement's time clause to the front and marking an opening "when", over the words of
// the lower-case sentence as split at every blank.
#include "engine/sentence/words/time_clauses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"
#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

TEST(TimeClausesTest, AStatementsTimeClauseGoesFirst) {
  const std::pair<const char*, const char*> cases[] = {
      {"she smiled when she saw her mother.", "when she saw her mother and she smiled."},
      {"he came while i was sleeping", "when i was sleeping and he came"},
      {"while i was cooking and the phone rang.", "when i was cooking and the phone rang."},
      // "tell me when" asks to be told at that moment, not what the time is.
      {"tell me when you are ready.", "when you are ready and tell me."},
      // Left as they are: a question, an indirect question, a sentence already compound, a
      // question after the time word, and a "when" with nothing before it.
      {"where were you when i called.", "where were you when i called."},
      {"i know when he came.", "i know when he came."},
      {"she wonders when he came.", "she wonders when he came."},
      {"please find out when the train leaves.", "please find out when the train leaves."},
      {"he came and she smiled when he sang.", "he came and she smiled when he sang."},
      {"i wonder when did he come.", "i wonder when did he come."},
      {"when the rain stopped and we went out.", "when the rain stopped and we went out."},
      {"he came when.", "he came when."},
      // The sentence's ending stays at its end whatever moves, blanks among its full stops
      // included; blanks that stand together elsewhere are one blank between the moved words.
      {"she smiled  when she saw her mother . .", "when she saw her mother and she smiled . ."},
      {"  while i was cooking and  the phone rang.  ", "when i was cooking and the phone rang.  "},
      {"he came when i was sleeping...", "when i was sleeping and he came..."},
      {". . .", ". . ."},
  };
  for (const auto& [english, expected] : cases) {
    std::vector<std::string> words = SplitAtBlanks(english);
    FrontTimeClause(testing::ShippedDictionaryLexicon(), words);
    EXPECT_EQ(JoinWithBlanks(words), expected) << english;
  }
}

// The time connectors are rows of the lexicon: a word the data adds to the class moves its clause.
TEST(TimeClausesTest, ATimeConnectorOfTheDataMovesItsClause) {
  static testing::FixtureDictionary fixture(
      "time_connector_rows", testing::WithShippedLexicon({{"wordclass", testing::ShippedSource("wordclass") +
                                                                            "whilst\ttime-connector\n"}}));
  std::vector<std::string> words = SplitAtBlanks("he sang whilst she cooked.");
  EXPECT_TRUE(FrontTimeClause(fixture.dictionary().WordLexicon(), words));
  EXPECT_EQ(JoinWithBlanks(words), "when she cooked and he sang.");
  words = SplitAtBlanks("he sang whilst she cooked.");
  EXPECT_FALSE(FrontTimeClause(testing::ShippedDictionaryLexicon(), words));
}

TEST(TimeClausesTest, AnOpeningWhenBeforeAClauseIsTheClauseMark) {
  const struct {
    const char* english;
    bool marked;
  } cases[] = {
      {"when the rain stopped and  we went out", true},
      {" when he came and we ate.", true},
      {"when she saw her mother and she smiled.", true},
      // A question, a "when" clause standing alone, an "and" that ends the sentence, "when"
      // inside another word.
      {"when did you come and go", false},
      {"when he came", false},
      {"when he came and", false},
      {"whenever he came and we ate", false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = SplitAtBlanks(c.english);
    std::vector<std::string> before = words;
    EXPECT_EQ(MarkOpeningWhen(testing::ShippedDictionaryLexicon(), words), c.marked) << c.english;
    if (!c.marked) {
      EXPECT_EQ(words, before) << c.english;
      continue;
    }
    size_t first = 0;
    while (words[first].empty()) ++first;
    EXPECT_EQ(ClauseMarkOf(words[first]), ClauseMark::When) << c.english;
    words[first] = "when";
    EXPECT_EQ(words, before) << c.english;
  }
}

}  // namespace
}  // namespace orunel
