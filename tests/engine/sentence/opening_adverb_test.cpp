// An adverb or adverbial phrase that opens a statement, through the Translate command with the
// shipped dictionary: the subject after it stays the subject (nominative, with its own verb ending).
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using OpeningAdverbTest = ShippedSentenceTest;

TEST_F(OpeningAdverbTest, TheSubjectAfterAnOpeningAdverbKeepsItsCaseAndVerbEnding) {
  const ExpectedTamil cases[] = {
      {"Finally the bus came.", "இறுதியாகப் பேருந்து வந்தது."},
      {"Suddenly the dog barked.", "திடீரென்று நாய் குரைத்தது."},
      {"Sometimes she sings.", "சில நேரங்களில் அவள் பாடுகிறாள்."},
      {"Usually I walk to school.", "வழக்கமாக நான் பள்ளிக்கு நடக்கிறேன்."},
      {"Perhaps he will come.", "ஒருவேளை அவன் வருவான்."},
      {"Yesterday I went home.", "நேற்று நான் வீட்டுக்குப் போனேன்."},
      {"Today he is happy.", "இன்று அவன் மகிழ்ச்சியாக இருக்கிறான்."},
      // An opening adverb before the verb itself is left where the imperative puts it.
      {"Slowly walk home.", "வீட்டுக்கு மெதுவாக நட."},
  };
  ExpectEachTranslated(cases);

  // The phrase "of course": the pronoun after it is the subject, not an object (naanai).
  const std::string tamil = TranslateText("Of course I will come.");
  EXPECT_EQ(tamil.rfind("நிச்சயமாக நான் வர", 0), 0u) << tamil;
}

}  // namespace
}  // namespace orunel::testing
