// A sentence whose English ends in "." or "!" asks in Tamil only where its own words ask: a
// question word or an auxiliary before its subject. Words a question could share (a "whether"
// clause, "that which", "do" or "was" with no subject after it, a relative word after "and")
// leave it a statement; with "?" the same words still ask. Through the Translate command with the
// shipped dictionary.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using StatedSentencesTest = ShippedSentenceTest;

bool TamilAsks(const std::string& tamil) {
  return tamil.find('?') != std::string::npos;
}

TEST_F(StatedSentencesTest, WordsAQuestionCouldShareLeaveAStatementStated) {
  const struct {
    const char* english;
    const char* why;
  } cases[] = {
      {"Happiness is that which we seek.", "\"that which\" names a thing, as \"what\" does"},
      {"Whether she sings or dances depends on the music.", "a whether-clause is the subject"},
      {"Were all in at noon.", "no subject: \"all\" floats before a preposition"},
      {"Do it now.", "\"do\" with no verb after it is the verb"},
      {"She did so say it!", "an emphatic \"did\""},
      {"I liked the house which he built and which she painted.", "a second relative after \"and\""},
  };
  for (const auto& c : cases) {
    const std::string tamil = TranslateText(c.english);
    EXPECT_FALSE(TamilAsks(tamil)) << c.english << " (" << c.why << "): " << tamil;
  }
}

TEST_F(StatedSentencesTest, TheSameWordsEndedWithAQuestionMarkAsk) {
  for (const char* english : {"Whether she will come?", "Did you?", "Were all in the room?",
                              "Do you know him?", "He came and what did he see?"}) {
    const std::string tamil = TranslateText(english);
    EXPECT_TRUE(TamilAsks(tamil)) << english << ": " << tamil;
  }
}

}  // namespace
}  // namespace orunel::testing
