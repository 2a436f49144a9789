// What "be" says of its subject through the Translate command with the shipped dictionary: an
// adjective keeps its state form under negation and in a question, a verb's participle that the
// dictionary gives a state says that state with இரு, and an adverb after the predicate goes
// before it.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using CopulaStateMendsTest = ShippedSentenceTest;

// "not" after "be", or a question that "be" opens, leaves a verb-or-adjective word its adjective
// sense, as in the statement: never "can clean" (சுத்தம் செய்யமுடியாது).
TEST_F(CopulaStateMendsTest, AdjectiveKeepsItsStateUnderNegationAndQuestion) {
  ExpectEachTranslated({
      {"The room is not clean.", "அறை சுத்தமாக இல்லை."},
      {"The plates were not clean.", "தட்டுகள் சுத்தமாக இருக்கவில்லை."},
      {"Is the kitchen clean?", "சமையலறை சுத்தமாக இருக்கிறதா?"},
      {"Were the plates clean?", "தட்டுகள் சுத்தமாக இருந்தனவா?"},
      {"Is the milk hot?", "பால் சூடாக இருக்கிறதா?"},
  });
  // The ability phrase still reads "be" with a verb as "can".
  ExpectEachTranslated({
      {"He is able to open the door.", "அவனால் கதவைத் திறக்கமுடியும்."},
      {"She cannot open the box.", "அவளால் பெட்டியைத் திறக்கமுடியாது."},
      {"I could not sleep at night.", "என்னால் இரவில் தூங்கமுடியவில்லை."},
  });
}

// A state in a verb's participle: one word with இரு in a statement and a question; "is not" takes
// the verb's own negative where the dictionary gives one, "was not" the participle.
TEST_F(CopulaStateMendsTest, ParticipleStateInStatementNegationAndQuestion) {
  ExpectEachTranslated({
      {"Is the bank open?", "வங்கி திறந்திருக்கிறதா?"},
      {"The library is not open today.", "நூலகம் இன்று திறக்கவில்லை."},
      {"The box is not full.", "பெட்டி நிரம்பவில்லை."},
      {"The box was not full.", "பெட்டி நிரம்பியிருக்கவில்லை."},
      {"Is the glass full?", "கண்ணாடி நிரம்பியிருக்கிறதா?"},
  });
}

// A past participle after "be" that the dictionary marks as a state is that state, not a passive
// (மூடப்படுகின்றன, is being closed); with an agent, "being" or "not" it stays a passive.
TEST_F(CopulaStateMendsTest, MarkedParticipleAfterBeIsAState) {
  ExpectEachTranslated({
      {"The windows are closed.", "ஜன்னல்கள் மூடியிருக்கின்றன."},
      {"The gate was closed.", "வாயில் மூடியிருந்தது."},
      {"Is the gate closed?", "வாயில் மூடியிருக்கிறதா?"},
      {"Were the windows closed?", "ஜன்னல்கள் மூடியிருந்தனவா?"},
      {"The glass is broken.", "கண்ணாடி உடைந்திருக்கிறது."},
      {"The box is locked.", "பெட்டி பூட்டியிருக்கிறது."},
      {"The gate was closed by the watchman.", "வாயில் காவலாளியால் மூடப்பட்டது."},
      {"The gate was being closed.", "வாயில் மூடப்பட்டுக்கொண்டு இருந்தது."},
      {"The gate is not closed.", "வாயில் மூடப்படவில்லை."},
  });
}

// An adverb after the predicate goes before it, so that the predicate stays next to its இரு.
TEST_F(CopulaStateMendsTest, AdverbGoesBeforeThePredicate) {
  ExpectEachTranslated({
      {"The library is open today.", "நூலகம் இன்று திறந்திருக்கிறது."},
      {"The milk is hot today.", "பால் இன்று சூடாக இருக்கிறது."},
      {"She is busy today.", "அவள் இன்று மும்முரமாக இருக்கிறாள்."},
  });
}

// An age in the present is said of the one who has it, in the dative: அவனுக்குப் பத்து வயது, not
// அவன் பத்து வயதாக இருக்கிறான். The past keeps the copula.
TEST_F(CopulaStateMendsTest, AgeTakesTheDative) {
  ExpectEachTranslated({
      {"I am twenty years old.", "எனக்கு இருபது வயது."},
      {"My son is 7 years old.", "என் மகனுக்கு 7 வயது."},
      {"My grandmother is eighty years old.", "என் பாட்டிக்கு எண்பது வயது."},
      {"She is not six years old.", "அவளுக்கு ஆறு வயது இல்லை."},
      {"He was ten years old.", "அவன் பத்து வயதாக இருந்தான்."},
  });
}

}  // namespace
}  // namespace orunel::testing
