// Negative forms by kind through the Translate command with the shipped dictionary: a prohibition
// to the hearer, the habitual present, and the present of "be".
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using NegativeFormsTest = ShippedSentenceTest;

// "Don't V" forbids with the negative imperative (V-ஆதே); "must not" and "should not" keep
// -க்கூடாது.
TEST_F(NegativeFormsTest, DontIsTheNegativeImperative) {
  const ExpectedTamil cases[] = {
      {"Don't go.", "போகாதே."},
      {"Do not come.", "வராதே."},
      {"Don't run.", "ஓடாதே."},
      {"Don't eat the cake.", "கேக்கைச் சாப்பிடாதே."},
      {"Do not open the door.", "கதவைத் திறக்காதே."},
      {"You must not go.", "நீ போகக்கூடாது."},
      {"We must not fight.", "நாம் சண்டையிடக்கூடாது."},
  };
  ExpectEachTranslated(cases);
}

// A negated simple present is habitual (-வதில்லை); the past and the continuous keep -இல்லை on
// their own forms.
TEST_F(NegativeFormsTest, DoesNotIsTheHabitualNegative) {
  const ExpectedTamil cases[] = {
      {"He does not eat meat.", "அவன் இறைச்சியைச் சாப்பிடுவதில்லை."},
      {"She doesn't drink coffee.", "அவள் காபியைக் குடிப்பதில்லை."},
      {"I do not smoke.", "நான் புகை பிடிப்பதில்லை."},
      {"We don't eat meat.", "நாம் இறைச்சியைச் சாப்பிடுவதில்லை."},
      {"He did not eat meat.", "அவன் இறைச்சியைச் சாப்பிடவில்லை."},
      {"I am not eating.", "நான் சாப்பிட்டுக்கொண்டு இருக்கவில்லை."},
  };
  ExpectEachTranslated(cases);
}

// "is not" somewhere is இல்லை; "was not" stays இருக்கவில்லை.
TEST_F(NegativeFormsTest, IsNotIsIllai) {
  const ExpectedTamil cases[] = {
      {"He is not at home.", "அவன் வீட்டில் இல்லை."},
      {"She is not here.", "அவள் இங்கே இல்லை."},
      {"He is not a teacher.", "அவன் ஒரு ஆசிரியர் இல்லை."},
      {"She was not here.", "அவள் இங்கே இருக்கவில்லை."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
