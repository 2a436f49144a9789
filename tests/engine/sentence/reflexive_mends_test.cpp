// The possessive that refers back to its own clause's subject, and the tense of a verb whose past
// is its base form, through the Translate command with the shipped dictionary.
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
