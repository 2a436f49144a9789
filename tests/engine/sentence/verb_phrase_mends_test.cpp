// Verb phrases through the Translate command with the shipped dictionary: modal phrases, phrasal
// verbs and words that read as a verb or as something else by their place in the sentence.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using VerbPhraseMendsTest = ShippedSentenceTest;

// "May" after "in" is the month, not the modal that took the verb's tense; the modal keeps its
// permissive.
TEST_F(VerbPhraseMendsTest, MayAfterInIsTheMonth) {
  const ExpectedTamil cases[] = {
      {"We visited Paris in May.", "நாம் மே மாதத்தில் பாரிஸைப் பார்வையிட்டோம்."},
      {"She came in May and left in June.", "அவள் மே மாதத்தில் வந்து ஜூனில் விட்டுச் சென்றாள்."},
      {"You may go.", "நீ போகலாம்."},
      {"May I go?", "நான் போகலாமா?"},
  };
  ExpectEachTranslated(cases);
}

// "turn off"/"switch off" put a light out (அணை), in every tense; "turn" alone still turns.
TEST_F(VerbPhraseMendsTest, TurnOffPutsOut) {
  const ExpectedTamil cases[] = {
      {"Turn off the light.", "விளக்கை அணை."},
      {"He turned off the fan.", "அவன் மின்விசிறியை அணைத்தான்."},
      {"Switch off the light.", "விளக்கை அணை."},
      {"He turned the key.", "அவன் சாவியைத் திருப்பினான்."},
  };
  ExpectEachTranslated(cases);
}

// "had to" is the obligation of the past, as "have to" is that of now; "have" alone still
// possesses.
TEST_F(VerbPhraseMendsTest, HadToIsThePastObligation) {
  const ExpectedTamil cases[] = {
      {"We had to wait for an hour.", "நாம் ஒரு மணி நேரம் காத்திருக்கவேண்டியிருந்தது."},
      {"She had to work.", "அவள் வேலை செய்யவேண்டியிருந்தது."},
      {"He has to go.", "அவன் போகவேண்டும்."},
      {"We had two dogs.", "நம்மிடம் இரண்டு நாய்கள் இருந்தன."},
  };
  ExpectEachTranslated(cases);
}

// "cannot"/"can not" is the inability of now (முடியாது), "could not" that of the past; in either
// clause of a compound sentence the verb keeps the modal reading instead of turning passive.
TEST_F(VerbPhraseMendsTest, CannotIsThePresentInability) {
  const ExpectedTamil cases[] = {
      {"I cannot come because I am busy.", "நான் மும்முரமாக இருப்பதால் என்னால் வரமுடியாது."},
      {"I can come because I am free.", "நான் இலவசமாக இருப்பதால் என்னால் வரமுடியும்."},
      {"He can not find the house.", "அவனால் வீட்டைக் கண்டுபிடிக்கமுடியாது."},
      {"Can't you come?", "உன்னால் வரமுடியாதா?"},
      {"She could not walk.", "அவளால் நடக்கமுடியவில்லை."},
  };
  ExpectEachTranslated(cases);
}

// "need to" + verb is an obligation, "need not" waives it (வேண்டாம், not the prohibition
// கூடாது of "must not").
TEST_F(VerbPhraseMendsTest, NeedToAndNeedNot) {
  const ExpectedTamil cases[] = {
      {"We need to buy rice.", "நாம் அரிசியை வாங்கவேண்டும்."},
      {"She needs to sleep.", "அவள் தூங்கவேண்டும்."},
      {"You need not come tomorrow.", "நீ நாளை வரவேண்டாம்."},
      {"You needn't come tomorrow.", "நீ நாளை வரவேண்டாம்."},
      {"You must not park here.", "நீ இங்கே நிறுத்தக்கூடாது."},
  };
  ExpectEachTranslated(cases);
}

// An -s form right after an opening "the"/possessive and its noun, with no verb after it in its
// clause, is the verb ("leaves" departs, not the plural of leaf); where a verb follows, or after an article,
// the word stays the noun, and a plural held as a noun reads its own noun sense.
TEST_F(VerbPhraseMendsTest, SFormAfterTheSubjectIsTheVerb) {
  const ExpectedTamil cases[] = {
      {"The train leaves.", "ரயில் விட்டுச் செல்கிறது."},
      {"My train leaves at noon.", "என் ரயில் நண்பகலில் விட்டுச் செல்கிறது."},
      {"The film starts.", "திரைப்படம் தொடங்குகிறது."},
      {"Her bus leaves today.", "அவள் பேருந்து இன்று விட்டுச் செல்கிறது."},
      {"The bus leaves at six, so we must hurry.",
       "பேருந்து ஆறு மணிக்கு விட்டுச் செல்கிறது எனவே நாம் விரையவேண்டும்."},
      {"The train tickets are expensive.", "ரயில் பயணச்சீட்டுகள் விலையுயர்ந்தவைகளாக இருக்கின்றன."},
      {"The stops are far.", "நிறுத்தங்கள் தொலைவில் இருக்கின்றன."},
      {"The leaves are green.", "இலைகள் பச்சையாக இருக்கின்றன."},
  };
  ExpectEachTranslated(cases);
}

// "become" + an adjective in ஆன takes ஆக on the adjective's noun (கோபமாக ஆனான்), not on the
// adjective itself (கோபமானவாக); a noun keeps its ஆக, and "as ... as" is left alone.
TEST_F(VerbPhraseMendsTest, BecomeWithAnAdjective) {
  const ExpectedTamil cases[] = {
      {"He became angry.", "அவன் கோபமாக ஆனான்."},
      {"He became famous.", "அவன் பிரபலமாக ஆனான்."},
      {"I became tired.", "நான் களைப்பாக ஆனேன்."},
      {"He became very angry.", "அவன் மிகவும் கோபமாக ஆனான்."},
      {"He became a doctor.", "அவன் ஒரு மருத்துவராக ஆனான்."},
      {"He is as tall as his father.", "அவன் தன் தந்தையை போலவே உயரமாக இருக்கிறான்."},
  };
  ExpectEachTranslated(cases);
}

// "keep"/"kept" + -ing goes on doing (தொடர்ந்து + the verb in the tense of "keep"); "keep" with
// an object still keeps it.
TEST_F(VerbPhraseMendsTest, KeptDoingGoesOn) {
  const ExpectedTamil cases[] = {
      {"They kept working.", "அவை தொடர்ந்து வேலை செய்தன."}, {"She kept talking.", "அவள் தொடர்ந்து பேசினாள்."},
      {"It kept raining.", "தொடர்ந்து மழை பெய்தது."},       {"Keep walking.", "தொடர்ந்து நட."},
      {"He kept the money.", "அவன் பணத்தை வைத்தான்."},
  };
  ExpectEachTranslated(cases);
}

// "run away" is to flee (ஓடிப் போ), in every tense, not running in the distance.
TEST_F(VerbPhraseMendsTest, RunAwayFlees) {
  ExpectEachTranslated({
      {"The dog ran away.", "நாய் ஓடிப் போனது."},
      {"Do not run away.", "ஓடிப் போகாதே."},
      {"He runs away.", "அவன் ஓடிப் போகிறான்."},
  });
}

// Whoever is helped takes the dative in Tamil (அம்மாவுக்கு உதவு), as whoever is thanked does.
TEST_F(VerbPhraseMendsTest, HelpTakesTheDative) {
  ExpectEachTranslated({
      {"Help your mother.", "உன் தாய்க்கு உதவு."},
      {"He helped us.", "அவன் நமக்கு உதவினான்."},
      {"Help me.", "எனக்கு உதவு."},
      {"They helped the old man.", "அவை முதியவருக்கு உதவின."},
  });
}

}  // namespace
}  // namespace orunel::testing
