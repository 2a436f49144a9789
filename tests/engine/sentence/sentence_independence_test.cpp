// A sentence's Tamil does not depend on the sentence before it: what the engine changes in the
// preferences for one sentence (a question word asks for the purposive infinitive, a polite
// imperative for the polite "you", "can" for a statement) is gone when the next one starts,
// whether the two come in one text or in two Translate runs.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using SentenceIndependenceTest = ShippedSentenceTest;

const char* const kPreviousSentences[] = {
    "Where is the station?",           // question word
    "The letter was written by him.",  // passive
    "Sit down please.",                // polite imperative
    "I can swim.",                     // ability
    "Go home.",                        // command
};

const char* const kSentences[] = {
    "I want to eat rice.",
    "He likes to read.",
    "You are my friend.",
    "You go home.",
};

TEST_F(SentenceIndependenceTest, TheSameSentenceReadsTheSameAfterAnyOther) {
  for (const char* sentence : kSentences) {
    const std::string alone = TranslateText(sentence);
    for (const char* previous : kPreviousSentences) {
      const std::string previousAlone = TranslateText(previous);
      EXPECT_EQ(TranslateText(sentence), alone) << sentence << " after the run of " << previous;
      EXPECT_EQ(TranslateText(std::string(previous) + " " + sentence), previousAlone + alone)
          << sentence << " after " << previous << " in one text";
    }
  }
}

// The purposive form stays where the sentence itself calls for it.
TEST_F(SentenceIndependenceTest, AQuestionWordStillTakesThePurposiveForm) {
  TranslateText("I want to eat rice.");
  const std::string tamil = TranslateText("What do you want to eat?");
  EXPECT_NE(tamil.find("சாப்பிடுவதற்கு"), std::string::npos) << tamil;
}

}  // namespace
}  // namespace orunel::testing
