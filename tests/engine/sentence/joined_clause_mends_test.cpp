// Longer everyday sentences through the Translate command with the shipped dictionary: clauses
// joined by a semicolon, words the longer sentences stopped at, subordinate clauses in their
// Tamil forms before the main clause, and case endings that only a noun or pronoun takes.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using JoinedClauseMendsTest = ShippedSentenceTest;

TEST_F(JoinedClauseMendsTest, ASemicolonJoinsTwoSentences) {
  const ExpectedTamil cases[] = {
      {"My father is not at home; he went to the bank.", "என் தந்தை வீட்டில் இல்லை. அவன் வங்கிக்குப் போனான்."},
      {"Wait there; I will bring the car in five minutes.",
       "அங்கே காத்திரு. நான் ஐந்து நிமிடங்களில் காரைக் கொண்டு வருவேன்."},
      {"Wait here; I will come soon.", "இங்கே காத்திரு. நான் விரைவில் வருவேன்."},
  };
  ExpectEachTranslated(cases);
}

TEST_F(JoinedClauseMendsTest, WordsTheLongerSentencesStoppedAt) {
  const ExpectedTamil cases[] = {
      {"She bought sweets for the children.", "அவள் குழந்தைகளுக்கு இனிப்புகளை வாங்கினாள்."},
      {"Do not eat sweets.", "இனிப்புகளைச் சாப்பிடாதே."},
      // "water" stays the noun: only the verb's inflected forms are rows of their own.
      {"We drink water.", "நாம் தண்ணீரைக் குடிக்கிறோம்."},
      {"It is a windy day.", "அது ஒரு காற்று மிகுந்த நாள்."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
