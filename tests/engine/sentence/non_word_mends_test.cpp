// Forms that were no Tamil words, through the Translate command with the shipped dictionary: an
// indefinite pronoun takes its case ending before its clitic (எதையும், never எதுவுமை), and a verb
// kept as stored stems keeps them in every form (விழுந்து, never விழந்து).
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
      // Before விட the clitic stays on the accusative.
      {"He is taller than everyone.", "அவன் அனைவரையும்விட உயரமாக இருக்கிறான்."},
      // As the subject it stays as it is.
      {"Nobody came.", "யாரும் வரவில்லை."},
      {"Nothing happened.", "எதுவும் நடக்கவில்லை."},
  });
}

TEST_F(NonWordMendsTest, AVerbOfStoredStemsKeepsThemInEveryForm) {
  ExpectEachTranslated({
      // The participle before "and" is the stored one.
      {"The boy fell and cried.", "பையன் விழுந்து அழுதான்."},
      // கொண்டு joins as the sound rules say: no k after -ந்து, a k after -இ and -ட்டு.
      {"The boy is falling.", "பையன் விழுந்துகொண்டு இருக்கிறான்."},
      {"The leaves were falling.", "இலைகள் விழுந்துகொண்டு இருந்தன."},
      {"She is getting ready.", "அவள் தயாராகிக்கொண்டு இருக்கிறாள்."},
      {"He is worrying about the exam.", "அவன் தேர்வைப் பற்றிக் கவலைப்பட்டுக்கொண்டு இருக்கிறான்."},
      // A prohibition is made from the stored infinitive.
      {"Do not fall.", "விழாதே."},
  });
}

// A possessive that stands for the thing owned takes its -து once (என்னுடையது, அவனுடையது).
TEST_F(NonWordMendsTest, APossessiveBeforeBeTakesItsTuOnce) {
  ExpectEachTranslated({
      {"Which one is yours?", "எந்த ஒன்று உன்னுடையது?"},
      {"This book is mine.", "இந்தப் புத்தகம் என்னுடையது."},
      {"The house is ours.", "வீடு நம்முடையது."},
      {"The car is his.", "கார் அவனுடையது."},
  });
}

// A thing's form in -து of more than two letters drops its u before a vowel ending, as a noun
// does (என்னுடையதை, never என்னுடையதுவை).
TEST_F(NonWordMendsTest, AThingFormInTuDropsItsUBeforeAVowel) {
  ExpectEachTranslated({
      {"Your bag is bigger than mine.", "உன் பை என்னுடையதைவிட பெரியதாக இருக்கிறது."},
      {"His house is near ours.", "அவனுடைய வீடு நம்முடையதுக்கு அருகில் இருக்கிறது."},
  });
}

// "with you" doubles the n of உன் before உடன் as "with me" does (என்னுடன்).
TEST_F(NonWordMendsTest, WithYouIsUnnudan) {
  ExpectEachTranslated({
      {"I will come with you.", "நான் உன்னுடன் வருவேன்."},
      {"Come with me.", "என்னுடன் வா."},
  });
}

}  // namespace
}  // namespace orunel::testing
