// Agreement of the verb with its subject and the case of pronouns, through the Translate command
// with the shipped dictionary.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using PronounAgreementMendsTest = ShippedSentenceTest;

// A noun that names people as a group takes the rational plural, as "boys" does; "they" after it
// follows it.
TEST_F(PronounAgreementMendsTest, AGroupOfPeopleTakesTheRationalPlural) {
  const ExpectedTamil cases[] = {
      {"Many people came to the wedding.", "பல மக்கள் திருமணத்துக்கு வந்தார்கள்."},
      {"The people are happy.", "மக்கள் மகிழ்ச்சியாக இருக்கிறார்கள்."},
      {"People came and they ate.", "மக்கள் வந்தார்கள் அவர்கள் சாப்பிட்டார்கள்."},
      {"The audience laughed.", "பார்வையாளர்கள் சிரித்தார்கள்."},
      {"Everybody loves her.", "அனைவரும் அவளை நேசிக்கிறார்கள்."},
      {"Everyone praises her.", "அனைவரும் அவளைப் புகழ்கிறார்கள்."},
      // The dative of a frame keeps the clitic too (அனைவருக்கும் அவளைப் பிடிக்கும்).
      {"Everyone likes her.", "அனைவருக்கும் அவளைப் பிடிக்கும்."},
      // As an object "everybody" keeps its clitic after the case ending.
      {"I know everybody.", "எனக்கு அனைவரையும் தெரியும்."},
      {"Everybody came.", "அனைவரும் வந்தார்கள்."},
      {"She met everyone.", "அவள் அனைவரையும் சந்தித்தாள்."},
      // A number word of the same class is not a group of people: the noun after it decides.
      {"Two dogs barked.", "இரண்டு நாய்கள் குரைத்தன."},
  };
  ExpectEachTranslated(cases);
}

// A baby or a child is not addressed with the honorific: the neuter singular, as for an animal.
// Children, like people, take the rational plural; babies the neuter plural.
TEST_F(PronounAgreementMendsTest, ABabyOrAChildTakesTheNeuterSingular) {
  const ExpectedTamil cases[] = {
      {"The baby cried.", "குழந்தை அழுதது."},
      {"The baby is sleeping.", "குழந்தை தூங்கிக்கொண்டு இருக்கிறது."},
      {"Her child is sick.", "அவள் குழந்தை நோயுற்றதாக இருக்கிறது."},
      {"The babies are sleeping.", "குழந்தைகள் தூங்கிக்கொண்டு இருக்கின்றன."},
      {"The children played.", "குழந்தைகள் விளையாடினார்கள்."},
      {"The kids ran home.", "குழந்தைகள் வீட்டுக்கு ஓடினார்கள்."},
      {"I love my children.", "நான் என் குழந்தைகளை நேசிக்கிறேன்."},
  };
  ExpectEachTranslated(cases);
}

// An object pronoun followed by a noun without an article is the recipient of a verb with two
// objects, as before an article: the dative, and the noun after it the object.
TEST_F(PronounAgreementMendsTest, ThePronounBeforeABareNounIsTheRecipient) {
  const ExpectedTamil cases[] = {
      {"I gave him food.", "நான் அவனுக்கு உணவைக் கொடுத்தேன்."},
      {"I gave them food.", "நான் அவற்றிடம் உணவைக் கொடுத்தேன்."},
      {"Show me your ticket.", "எனக்கு உன் பயணச்சீட்டைக் காட்டு."},
      {"I told you my name.", "நான் உன்னிடம் என் பெயரைச் சொன்னேன்."},
      // Before an article, as it was.
      {"She gave me a gift.", "அவள் எனக்கு ஒரு பரிசைக் கொடுத்தாள்."},
      // A pronoun with no second object stays the object.
      {"I saw him yesterday.", "நான் அவனை நேற்றுப் பார்த்தேன்."},
  };
  ExpectEachTranslated(cases);
}

// A time clause with "when" or "while" after the main clause goes first, its verb in the போது
// form, as an opening "when" clause does.
TEST_F(PronounAgreementMendsTest, ATrailingTimeClauseTakesThePothuForm) {
  const ExpectedTamil cases[] = {
      {"She smiled when she saw her mother.", "அவள் தன் தாயைப் பார்த்தபோது அவள் புன்னகை செய்தாள்."},
      {"The lights went out when the storm came.", "புயல் வந்தபோது விளக்குகள் வெளியே போயின."},
      {"He was sleeping while we were talking.", "நாம் பேசிக்கொண்டு இருந்தபோது அவன் தூங்கிக்கொண்டு இருந்தான்."},
      {"While I was cooking, the phone rang.", "நான் சமைத்துக்கொண்டு இருந்தபோது தொலைபேசி ஒலித்தது."},
      // A question keeps its question word.
      {"When did you come?", "நீ எப்போது வந்தாய்?"},
  };
  ExpectEachTranslated(cases);
}

// "what" as an object stays bare: என்னவை is no Tamil word.
TEST_F(PronounAgreementMendsTest, WhatStaysBareAsAnObject) {
  ExpectEachTranslated({
      {"What does this word mean?", "இந்தச் சொல் என்ன குறிக்கிறது?"},
      {"What do you want?", "உனக்கு என்ன வேண்டும்?"},
      {"What did he say?", "அவன் என்ன சொன்னான்?"},
  });
}

}  // namespace
}  // namespace orunel::testing
