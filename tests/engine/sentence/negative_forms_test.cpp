// Negative forms by kind through the Translate command with the shipped dictionary: a prohibition
// to the hearer, the habitual present, the present of "be", and a negated modal standing alone.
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

// A modal standing alone takes "do" for its verb; a "not" after it stays with it, as it does when
// a verb follows (i can not come: என்னால் வரமுடியாது), and never turns the answer into a yes.
TEST_F(NegativeFormsTest, AModalStandingAloneKeepsItsNot) {
  const ExpectedTamil cases[] = {
      {"no, i cannot.", "இல்லை, என்னால் செய்யமுடியாது."},
      {"he can, but she cannot.", "அவனால் செய்யமுடியும் ஆனால் அவளால் செய்யமுடியாது."},
      {"No, I can not come.", "இல்லை, என்னால் வரமுடியாது."},
      {"i will not.", "நான் செய்யமாட்டேன்."},
      {"you must not.", "நீ செய்யக்கூடாது."},
      {"he should not.", "அவன் செய்யக்கூடாது."},
      {"he won't.", "அவன் செய்யமாட்டான்."},
      {"she can't.", "அவளால் செய்யமுடியாது."},
      {"he must.", "அவன் செய்யவேண்டும்."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
