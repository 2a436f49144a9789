// A question put inside a sentence after ask, tell, show or know (ask her what she wants), and the
// "when" after tell, which says at what moment to tell, through the Translate command with the
// shipped dictionary.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using EmbeddedQuestionsTest = ShippedSentenceTest;

TEST_F(EmbeddedQuestionsTest, QuestionWordAfterAPersonOpensTheQuestionNotARelativeClause) {
  // The question word once stood as the head noun of a clause (அவள் விரும்பும் அவள் எதற்குக் கேள்).
  const ExpectedTamil cases[] = {
      {"Ask her what she wants.", "அவளுக்கு என்ன வேண்டும் என்று அவளிடம் கேள்."},
      {"Tell her where you live.", "நீ எங்கே வாழ்கிறாய் என்று அவளிடம் சொல்."},
      {"Tell him what you know.", "உனக்கு என்ன தெரியும் என்று அவனிடம் சொல்."},
      // "who" after know, ask or tell asks: not a relative clause whose noun is the person before
      // it (எனக்குத் தெரியும் நான் புத்தகத்தை எடுத்தேன்).
      {"I know who took the book.", "புத்தகத்தை எடுத்தது யார் என்று எனக்குத் தெரியும்."},
      {"Tell me who called.", "அழைத்தது யார் என்று என்னிடம் சொல்."},
      {"He asked who was there.", "அங்கே யார் என்று அவன் கேட்டான்."},
      {"Show me who won.", "வென்றது யார் என்று எனக்குக் காட்டு."},
      {"I met the man who came.", "நான் வந்த மனிதனைச் சந்தித்தேன்."},
      // After a word that opens no noun phrase "who" asks even inside the subject.
      {"If he did not take it, then who did?", "அவன் அதனை எடுக்காவிட்டால் பிறகு யார் செய்தார்?"},
  };
  ExpectEachTranslated(cases);
}

TEST_F(EmbeddedQuestionsTest, OneShownOrTaughtTheAnswerTakesTheDative) {
  // Not the object (என்னைக் காட்டு): the answer is shown to the person. A verb that gives
  // nothing keeps its object (நீ அவனைப் பார்த்தால்).
  const ExpectedTamil cases[] = {
      {"Show me what you bought.", "நீ என்ன வாங்கினாய் என்று எனக்குக் காட்டு."},
      {"Show me where you live.", "நீ எங்கே வாழ்கிறாய் என்று எனக்குக் காட்டு."},
      {"Teach me what you know.", "உனக்கு என்ன தெரியும் என்று எனக்குக் கற்பி."},
      {"If you see him where will you go?", "நீ அவனைப் பார்த்தால் நீ எங்கே போவாய்?"},
  };
  ExpectEachTranslated(cases);
}

TEST_F(EmbeddedQuestionsTest, WhenAfterTellIsTheMomentAndAfterKnowTheQuestion) {
  // "tell me when" asks to be told at that moment (-உம்போது); after know, wonder or ask the
  // clause asks the time (எப்போது ... என்று). Neither is a statement and அப்பொழுது.
  const ExpectedTamil cases[] = {
      {"Tell me when you are ready.", "நீ தயாராக இருக்கும்போது என்னிடம் சொல்."},
      {"Tell me when the bus comes.", "பேருந்து வரும்போது என்னிடம் சொல்."},
      {"I know when he came.", "அவன் எப்போது வந்தான் என்று எனக்குத் தெரியும்."},
      {"He wonders when the shop will open.", "கடை எப்போது திறக்கும் என்று அவன் வியப்படைகிறான்."},
      {"Do you know when she will come?", "அவள் எப்போது வருவாள் என்று உனக்குத் தெரியுமா?"},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
