// Case frames through the Translate command with the shipped dictionary: the one who needs,
// likes or knows something takes the dative and the one who has it -இடம், and the thing is the
// subject of a predicate that keeps the third person whoever speaks.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using CaseFrameMendsTest = ShippedSentenceTest;

// need: எனக்கு ... தேவை, never "I am needed" (தேவைப்படுகிறேன்).
TEST_F(CaseFrameMendsTest, TheOneWhoNeedsTakesTheDative) {
  const ExpectedTamil cases[] = {
      {"I need a book.", "எனக்கு ஒரு புத்தகம் தேவை."},
      {"They need two rooms.", "அவற்றுக்கு இரண்டு அறைகள் தேவை."},
      {"We do not need a car.", "நமக்கு ஒரு கார் தேவை இல்லை."},
      {"She will need a bag.", "அவளுக்கு ஒரு பை தேவைப்படும்."},
      {"He needed money.", "அவனுக்குப் பணம் தேவைப்பட்டது."},
      {"Do you need a pen?", "உனக்கு ஒரு பேனா தேவையா?"},
      // "need to" is an obligation, not a frame.
      {"I need to go.", "நான் போகவேண்டும்."},
  };
  ExpectEachTranslated(cases);
}

// like: எனக்கு ... பிடிக்கும்; the negative present is பிடிக்காது, the past பிடித்தது.
TEST_F(CaseFrameMendsTest, TheOneWhoLikesTakesTheDative) {
  const ExpectedTamil cases[] = {
      {"I like tea.", "எனக்குத் தேநீர் பிடிக்கும்."},
      {"He does not like milk.", "அவனுக்குப் பால் பிடிக்காது."},
      {"My brother likes ice cream.", "என் சகோதரனுக்கு ஐஸ்கிரீம் பிடிக்கும்."},
      {"I did not like the film.", "எனக்குத் திரைப்படம் பிடிக்கவில்லை."},
      {"Do you like tea?", "உனக்குத் தேநீர் பிடிக்குமா?"},
      {"I like tea but my wife likes coffee.", "எனக்குத் தேநீர் பிடிக்கும் ஆனால் என் மனைவிக்குக் காபி பிடிக்கும்."},
  };
  ExpectEachTranslated(cases);
}

// know a fact: எனக்குத் தெரியும், தெரியாது, தெரியுமா; a person known keeps the object case
// (எனக்கு அவனைத் தெரியும்).
TEST_F(CaseFrameMendsTest, TheOneWhoKnowsTakesTheDative) {
  const ExpectedTamil cases[] = {
      {"I know the answer.", "எனக்குப் பதில் தெரியும்."},
      {"I do not know your address.", "எனக்கு உன் முகவரி தெரியாது."},
      {"She knows that I am here.", "நான் இங்கே இருக்கிறேன் என்று அவளுக்குத் தெரியும்."},
      {"I know him.", "எனக்கு அவனைத் தெரியும்."},
  };
  ExpectEachTranslated(cases);
}

// have of possession: என்னிடம் ... இருக்கிறது, இல்லை; a plural agrees, and people one has
// (kin) are had in the dative.
TEST_F(CaseFrameMendsTest, TheOwnerTakesIdamAndThePredicateIsIru) {
  const ExpectedTamil cases[] = {
      {"I have a bicycle.", "என்னிடம் ஒரு மிதிவண்டி இருக்கிறது."},
      {"Do you have a pen?", "உன்னிடம் ஒரு பேனா இருக்கிறதா?"},
      {"We do not have money.", "நம்மிடம் பணம் இல்லை."},
      {"He had a car.", "அவனிடம் ஒரு கார் இருந்தது."},
      {"The farmer has four cows.", "விவசாயியிடம் நான்கு பசுக்கள் இருக்கின்றன."},
      {"I have two brothers.", "எனக்கு இரண்டு சகோதரர்கள் இருக்கிறார்கள்."},
      {"She has a brother.", "அவளுக்கு ஒரு சகோதரன் இருக்கிறான்."},
      // "have" as an auxiliary or an obligation keeps its own forms.
      {"I have eaten rice.", "நான் அரிசியைச் சாப்பிட்டிருக்கிறேன்."},
  };
  ExpectEachTranslated(cases);
}

// tell, ask, speak, talk: the one told, asked or spoken to takes -இடம், whether a person object
// or "to" and a person; a thing told keeps its object case, and a verb with no person keeps its
// shape.
TEST_F(CaseFrameMendsTest, TheOneToldOrAskedTakesIdam) {
  const ExpectedTamil cases[] = {
      {"She told the teacher the news.", "அவள் ஆசிரியரிடம் செய்தியைச் சொன்னாள்."},
      {"I asked the teacher a question.", "நான் ஆசிரியரிடம் ஒரு கேள்வியைக் கேட்டேன்."},
      {"He spoke to his father.", "அவன் தன் தந்தையிடம் பேசினான்."},
      {"We talked to the doctor.", "நாம் மருத்துவரிடம் பேசினோம்."},
      {"I told her the truth.", "நான் அவளிடம் உண்மையைச் சொன்னேன்."},
      {"She asked me.", "அவள் என்னிடம் கேட்டாள்."},
      {"He told a story.", "அவன் ஒரு கதையைச் சொன்னான்."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
