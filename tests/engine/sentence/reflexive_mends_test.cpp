// The possessive that refers back to its own clause's subject, reflexive pronouns, and the tense of
// a verb whose past is its base form, through the Translate command with the shipped dictionary.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using ReflexiveMendsTest = ShippedSentenceTest;

// A third-person possessive of the subject's own person, number and gender is தன் (plural தங்கள்);
// the noun after it takes the case. Another person's possessive, the first and second persons, and
// a possessive inside the subject itself stay as they were.
TEST_F(ReflexiveMendsTest, APossessiveOfTheClauseSubjectIsTan) {
  const ExpectedTamil cases[] = {
      {"He lost his purse.", "அவன் தன் பணப்பையை இழந்தான்."},
      {"Ravi washed his car.", "ரவி தன் காரைக் கழுவினான்."},
      {"Priya lost her keys.", "பிரியா தன் சாவிகளை இழந்தாள்."},
      {"The cat licked its paw.", "பூனை தன் பாதத்தை நக்கியது."},
      {"They sold their house.", "அவை தங்கள் வீட்டை விற்றன."},
      {"The farmers sold their rice.", "விவசாயிகள் தங்கள் அரிசியை விற்றார்கள்."},
      {"He came with his friend.", "அவன் தன் நண்பருடன் வந்தான்."},
      {"She gave her mother a gift.", "அவள் தன் தாய்க்கு ஒரு பரிசைக் கொடுத்தாள்."},
      {"Did he lose his purse?", "அவன் தன் பணப்பையை இழந்தானா?"},
      {"Her brother loves his wife.", "அவள் சகோதரன் தன் மனைவியை நேசிக்கிறான்."},
      // Not the subject's own.
      {"She met his brother.", "அவள் அவனுடைய சகோதரனைச் சந்தித்தாள்."},
      {"Kumar met her brother.", "குமார் அவள் சகோதரனைச் சந்தித்தான்."},
      {"I lost my purse.", "நான் என் பணப்பையை இழந்தேன்."},
      {"We love our teacher.", "நாம் நம் ஆசிரியரை நேசிக்கிறோம்."},
      // A command has no subject of its own; a predicate possessive is no determiner.
      {"Give him his book.", "அவனுக்கு அவனுடைய புத்தகத்தைக் கொடு."},
      {"The book is his.", "புத்தகம் அவனுடையது."},
      {"It is his book.", "அது அவனுடைய புத்தகம்."},
  };
  ExpectEachTranslated(cases);
}

// A clause joined to another keeps தன் only for its own subject: a dropped subject is not guessed.
TEST_F(ReflexiveMendsTest, OnlyTheClausesOwnSubjectCounts) {
  const ExpectedTamil cases[] = {
      {"He came home and ate his food.", "அவன் வீட்டுக்கு வந்து அவனுடைய உணவைச் சாப்பிட்டான்."},
      {"She smiled when she saw her mother.", "அவள் தன் தாயைப் பார்த்தபோது அவள் புன்னகை செய்தாள்."},
  };
  ExpectEachTranslated(cases);
}

// A reflexive right after its verb is the verb's object: the stem of the subject's person in the
// accusative, and the verb in its -க்கொள் form, in every tense and with negation or a question.
TEST_F(ReflexiveMendsTest, AReflexiveObjectTakesTheKolForm) {
  const ExpectedTamil cases[] = {
      {"She hurt herself.", "அவள் தன்னைக் காயப்படுத்திக்கொண்டாள்."},
      {"He cut himself.", "அவன் தன்னை வெட்டிக்கொண்டான்."},
      {"He washed himself.", "அவன் தன்னைக் கழுவிக்கொண்டான்."},
      {"She saw herself in the mirror.", "அவள் கண்ணாடியில் தன்னைப் பார்த்துக்கொண்டாள்."},
      {"They introduced themselves.", "அவை தங்களை அறிமுகப்படுத்திக்கொண்டன."},
      {"We hurt ourselves.", "நாம் நம்மைக் காயப்படுத்திக்கொள்கிறோம்."},
      {"You will hurt yourself.", "நீ உன்னைக் காயப்படுத்திக்கொள்வாய்."},
      {"He did not hurt himself.", "அவன் தன்னைக் காயப்படுத்திக்கொள்ளவில்லை."},
      {"Did he hurt himself?", "அவன் தன்னைக் காயப்படுத்திக்கொண்டானா?"},
      {"He was hurting himself.", "அவன் தன்னைக் காயப்படுத்திக்கொண்டு இருந்தான்."},
  };
  ExpectEachTranslated(cases);
}

// A reflexive after the subject or at the end of the clause stresses the subject, which takes ஏ
// (நாமே, அவளே, ரவியே); the reflexive itself is not translated. A noun subject takes the reflexive
// of its own gender and number.
TEST_F(ReflexiveMendsTest, AStressingReflexiveGivesTheSubjectEe) {
  const ExpectedTamil cases[] = {
      {"I made this cake myself.", "நானே இந்தக் கேக்கைச் செய்தேன்."},
      {"You did it yourself.", "நீயே அதனைச் செய்தாய்."},
      {"She herself told me.", "அவளே என்னிடம் சொன்னாள்."},
      {"He will do it himself.", "அவனே அதனைச் செய்வான்."},
      {"Ravi cooked the food himself.", "ரவியே உணவைச் சமைத்தான்."},
      {"Priya painted the wall herself.", "பிரியாவே சுவரை வண்ணம் பூசினாள்."},
      {"The children cleaned the room themselves.", "குழந்தைகளே அறையைச் சுத்தம் செய்தார்கள்."},
  };
  ExpectEachTranslated(cases);
}

// After a preposition a reflexive is the stem with the case the preposition gives: தனக்கு, never
// தன்னுக்கு; தனக்காக, தன்னுடன், தன்னிடம்.
TEST_F(ReflexiveMendsTest, AReflexiveAfterAPrepositionTakesItsCase) {
  const ExpectedTamil cases[] = {
      {"He bought himself a car.", "அவன் தனக்கு ஒரு காரை வாங்கினான்."},
      {"She bought a gift for herself.", "அவள் தனக்காக ஒரு பரிசை வாங்கினாள்."},
      {"He is angry with himself.", "அவன் தன்னுடன் கோபமாக இருக்கிறான்."},
      {"She spoke to herself.", "அவள் தன்னிடம் பேசினாள்."},
      {"I was thinking about myself.", "நான் என்னைப் பற்றி யோசித்துக்கொண்டு இருந்தேன்."},
  };
  ExpectEachTranslated(cases);
}

// A bare verb form after a third person singular subject can only be the past when the verb's past
// is its base form (the present would take -s). Other persons, a verb with a past of its own and
// the -s form keep their present.
TEST_F(ReflexiveMendsTest, ABareBasePastAfterTheThirdSingularIsThePast) {
  const ExpectedTamil cases[] = {
      {"He read the newspaper.", "அவன் செய்தித்தாளைப் படித்தான்."},
      {"She read the letter.", "அவள் கடிதத்தைப் படித்தாள்."},
      {"Ravi put the cup on the table.", "ரவி மேசையில் கோப்பையை வைத்தான்."},
      {"She cut the cake.", "அவள் கேக்கை வெட்டினாள்."},
      {"The boy hit the ball.", "பையன் பந்தை அடித்தான்."},
      {"She shut the window.", "அவள் ஜன்னலை மூடினாள்."},
      {"He set the table.", "அவன் மேசையை அமைத்தான்."},
      {"It hurt my leg.", "அது என் காலைக் காயப்படுத்தியது."},
      {"The storm spread fear.", "புயல் பயத்தைப் பரப்பியது."},
      // The -s form, the other persons and an auxiliary keep the present or their own tense.
      {"He reads the newspaper.", "அவன் செய்தித்தாளைப் படிக்கிறான்."},
      {"I read the newspaper.", "நான் செய்தித்தாளைப் படிக்கிறேன்."},
      {"We read the book.", "நாம் புத்தகத்தைப் படிக்கிறோம்."},
      {"They cut the tree.", "அவை மரத்தை வெட்டுகின்றன."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
