// "How old" asks an age as a thing, through the Translate command with the shipped dictionary: the
// one asked about takes the dative and என்ன stands before வயது (உன் மகனுக்கு என்ன வயது?), as a
// stated age puts its number there.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using AgeQuestionMendsTest = ShippedSentenceTest;

TEST_F(AgeQuestionMendsTest, HowOldInThePresentTakesTheDative) {
  ExpectEachTranslated({
      {"How old is your son?", "உன் மகனுக்கு என்ன வயது?"},
      {"How old are you?", "உனக்கு என்ன வயது?"},
      {"How old is she?", "அவளுக்கு என்ன வயது?"},
      {"How old is his daughter?", "அவனுடைய மகளுக்கு என்ன வயது?"},
  });
}

// A stated age keeps its number before வயது.
TEST_F(AgeQuestionMendsTest, StatedAgeKeepsItsNumber) {
  ExpectEachTranslated({
      {"My daughter is nine years old.", "என் மகளுக்கு ஒன்பது வயது."},
  });
}

}  // namespace
}  // namespace orunel::testing
