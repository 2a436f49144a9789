// More case frames through the Translate command with the shipped dictionary: the one who wants
// a thing takes the dative with வேண்டும்; question words that ask for the thing of a frame verb
// stand where the thing stands; a person known or liked keeps the object case; a price is the
// thing's விலை.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using WantLikeKnowCostMendsTest = ShippedSentenceTest;

// want / would like + a thing: எனக்கு ... வேண்டும், வேண்டாம், வேண்டுமா; never "I desire"
// (விரும்புகிறேன்). "want to" and "would like to" before a verb keep their verb.
TEST_F(WantLikeKnowCostMendsTest, TheOneWhoWantsAThingTakesTheDative) {
  const ExpectedTamil cases[] = {
      {"I want a new pen.", "எனக்கு ஒரு புதிய பேனா வேண்டும்."},
      {"She does not want milk.", "அவளுக்குப் பால் வேண்டாம்."},
      {"I do not want it.", "எனக்கு அது வேண்டாம்."},
      {"Do you want a pen?", "உனக்கு ஒரு பேனா வேண்டுமா?"},
      {"He wanted a bicycle.", "அவனுக்கு ஒரு மிதிவண்டி வேண்டியிருந்தது."},
      {"They want two rooms.", "அவற்றுக்கு இரண்டு அறைகள் வேண்டும்."},
      {"We would like two tickets.", "நமக்கு இரண்டு பயணச்சீட்டுகள் வேண்டும்."},
      {"Would you like some tea?", "உனக்குக் கொஞ்சம் தேநீர் வேண்டுமா?"},
      {"Would your mother like some milk?", "உன் தாய்க்குக் கொஞ்சம் பால் வேண்டுமா?"},
      {"I want to go home.", "நான் வீட்டுக்குப் போக விரும்புகிறேன்."},
      {"I would like to go home.", "நான் வீட்டுக்குப் போக விரும்புகிறேன்."},
  };
  ExpectEachTranslated(cases);
}

// A question word that asks for the thing is the predicate's subject: no -ஆ, and no "you desire
// which book" (நீ எந்தப் புத்தகத்தை விரும்புகிறாய்) or "she is needed" (தேவைப்படுகிறாள்).
TEST_F(WantLikeKnowCostMendsTest, AQuestionWordAskingForTheThingTakesItsPlace) {
  const ExpectedTamil cases[] = {
      {"Which book do you want?", "உனக்கு எந்தப் புத்தகம் வேண்டும்?"},
      {"What does she need?", "அவளுக்கு என்ன தேவை?"},
      {"How much money do you need?", "உனக்கு எவ்வளவு பணம் தேவை?"},
      {"Which film did you like?", "உனக்கு எந்தத் திரைப்படம் பிடித்தது?"},
      {"What do you know about him?", "உனக்கு அவனைப் பற்றி என்ன தெரியும்?"},
      {"What do you have?", "உன்னிடம் என்ன இருக்கிறது?"},
      {"How many brothers do you have?", "உனக்கு எத்தனை சகோதரர்கள் இருக்கிறார்கள்?"},
  };
  ExpectEachTranslated(cases);
}

// A person known or liked keeps the object case and the frame its dative (நமக்கு அவளை நன்றாகத்
// தெரியும், never நாம் அவளை அறிகிறோம்); "her" before a noun is a possessive, which leaves the
// frame as it is.
TEST_F(WantLikeKnowCostMendsTest, APersonKnownOrLikedKeepsTheObjectCase) {
  const ExpectedTamil cases[] = {
      {"We know her well.", "நமக்கு அவளை நன்றாகத் தெரியும்."},
      {"Everybody likes her.", "அனைவருக்கும் அவளைப் பிடிக்கும்."},
      {"She likes him.", "அவளுக்கு அவனைப் பிடிக்கும்."},
      {"He does not like me.", "அவனுக்கு என்னைப் பிடிக்காது."},
      {"Did you like her?", "உனக்கு அவளைப் பிடித்ததா?"},
      {"Does he know you?", "அவனுக்கு உன்னைத் தெரியுமா?"},
      {"I do not know her address.", "எனக்கு அவள் முகவரி தெரியாது."},
  };
  ExpectEachTranslated(cases);
}

// A question opened by "does" takes the frame as "do" and "did" do.
TEST_F(WantLikeKnowCostMendsTest, AQuestionOpenedByDoesTakesTheFrame) {
  const ExpectedTamil cases[] = {
      {"Does she like tea?", "அவளுக்குத் தேநீர் பிடிக்குமா?"},
      {"Does he need a car?", "அவனுக்கு ஒரு கார் தேவையா?"},
      {"Does your brother know the answer?", "உன் சகோதரனுக்குப் பதில் தெரியுமா?"},
      {"Does she have a car?", "அவளிடம் ஒரு கார் இருக்கிறதா?"},
  };
  ExpectEachTranslated(cases);
}

// What a thing costs is its price: பயணச்சீட்டின் விலை பத்து ரூபாய் (never பத்து ரூபாய்களை
// விலையாகிறது), the future with ஆகும். "rupees" after a number keeps its plural here.
TEST_F(WantLikeKnowCostMendsTest, WhatAThingCostsIsItsPrice) {
  const ExpectedTamil cases[] = {
      {"The ticket costs ten rupees.", "பயணச்சீட்டின் விலை பத்து ரூபாய்."},
      {"The book costs fifty rupees.", "புத்தகத்தின் விலை ஐம்பது ரூபாய்."},
      {"It costs ten rupees.", "அதன் விலை பத்து ரூபாய்."},
      {"It will cost fifty rupees.", "அதன் விலை ஐம்பது ரூபாய் ஆகும்."},
      {"How much does the ticket cost?", "பயணச்சீட்டின் விலை எவ்வளவு?"},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
