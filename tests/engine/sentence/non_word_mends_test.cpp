// Forms that were no Tamil words, through the Translate command with the shipped dictionary: an
// indefinite pronoun takes its case ending before its clitic (எதையும், never எதுவுமை).
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using NonWordMendsTest = ShippedSentenceTest;

TEST_F(NonWordMendsTest, AnIndefinitePronounTakesItsEndingBeforeTheClitic) {
  ExpectEachTranslated({
      {"I did not see anyone.", "நான் யாரையும் பார்க்கவில்லை."},
      {"I did not give anything to anybody.", "நான் யாருக்கும் எதையும் கொடுக்கவில்லை."},
      {"He ate everything.", "அவன் எல்லாவற்றையும் சாப்பிட்டான்."},
      // After the doubt clitic ஓ nothing doubles.
      {"I saw someone.", "நான் யாரையோ பார்த்தேன்."},
      {"He gave me something.", "அவன் எனக்கு எதையோ கொடுத்தான்."},
      // As the subject it stays as it is.
      {"Nobody came.", "யாரும் வரவில்லை."},
      {"Nothing happened.", "எதுவும் நடக்கவில்லை."},
  });
}

}  // namespace
}  // namespace orunel::testing
