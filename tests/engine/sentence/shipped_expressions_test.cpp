// Multi-word expressions of the shipped phrase table, and the verbs kept as ready stems, through
// the Translate command with the shipped dictionary.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using ShippedExpressionsTest = ShippedSentenceTest;

TEST_F(ShippedExpressionsTest, CommonExpressionsTakeOneMeaning) {
  const ExpectedTamil cases[] = {
      {"He drinks a lot of water.", "அவன் நிறைய தண்ணீரைக் குடிக்கிறான்."},
      {"We saw lots of birds.", "நாம் நிறைய பறவைகளைப் பார்த்தோம்."},
      {"I ate a lot.", "நான் நிறையச் சாப்பிட்டேன்."},
      {"They love each other.", "அவை ஒருவரையொருவர் நேசிக்கின்றன."},
      {"They love one another.", "அவை ஒருவரையொருவர் நேசிக்கின்றன."},
      {"He ate at least two apples.", "அவன் குறைந்தது இரண்டு ஆப்பிள்களைச் சாப்பிட்டான்."},
      {"He will of course come.", "அவன் நிச்சயமாக வருவான்."},
      {"She talks so much.", "அவள் மிகவும் பேசுகிறாள்."},
      {"He wrote so many letters.", "அவன் நிறைய கடிதங்களை எழுதினான்."},
      {"Thank you.", "நன்றி."},
      {"Thank you very much.", "மிக்க நன்றி."},
      {"Thank you so much.", "மிக்க நன்றி."},
      {"A few boys came.", "சில பையன்கள் வந்தார்கள்."},
      {"The dogs barked at once.", "நாய்கள் உடனடியாகக் குரைத்தன."},
      {"Go right away.", "உடனடியாகப் போ."},
      {"Come right now.", "இப்போதே வா."},
      {"He laughed at first.", "அவன் முதலில் சிரித்தான்."},
      {"He came as usual.", "அவன் வழக்கம்போல் வந்தான்."},
      {"She sings once again.", "அவள் மீண்டும் பாடுகிறாள்."},
      {"He came together with his friend.", "அவன் தன் நண்பருடன் சேர்ந்து வந்தான்."},
      {"The school is far from my house.", "பள்ளி என் வீட்டிலிருந்து தொலைவில் இருக்கிறது."},
      {"She came on time.", "அவள் சரியான நேரத்தில் வந்தாள்."},
      {"She sang as well.", "அவள் கூடப் பாடினாள்."},
      // The set phrase, not a comparison of "soon" (சாத்தியமாக விரைவில்).
      {"Reply as soon as possible.", "கூடிய விரைவில் பதிலளி."},
      {"Finish the work as soon as possible.", "வேலையைக் கூடிய விரைவில் முடி."},
      // "be prepared for" is a state (ready for), never a passive of the ready stem (தயாராகப்படு).
      {"Be prepared for the exam.", "தேர்வுக்குத் தயாராக இரு."},
      {"She was prepared for the test.", "அவள் சோதனைக்குத் தயாராக இருந்தாள்."},
      {"She prepared for the test.", "அவள் சோதனைக்குத் தயாரானாள்."},
      // போல after the accusative is a word of its own: the ending doubles before it.
      {"He runs like a horse.", "அவன் ஒரு குதிரையைப் போல ஓடுகிறான்."},
      {"She is like her mother.", "அவள் தன் தாயைப் போல இருக்கிறாள்."},
  };
  ExpectEachTranslated(cases);
}

TEST_F(ShippedExpressionsTest, VerbsKeptAsReadyStemsTakeTheirOwnForms) {
  // become (aaku), fall (vizhu): the past the generator cannot make.
  const ExpectedTamil sentences[] = {
      {"I became a teacher.", "நான் ஒரு ஆசிரியராக ஆனேன்."},
      {"She became a doctor.", "அவள் ஒரு மருத்துவராக ஆனாள்."},
      {"I fell.", "நான் விழுந்தேன்."},
      {"The tree fell.", "மரம் விழுந்தது."},
      {"He fell from the tree.", "அவன் மரத்தில் இருந்து விழுந்தான்."},
  };
  ExpectEachTranslated(sentences);

  // cost (vilaiyaaku) in the present: the verb form itself where a question keeps the verb; need
  // (theevai) takes its case frame.
  const ExpectedTamil forms[] = {
      {"Does the book cost fifty rupees?", "விலையாகிறதா?"},
      {"She needs a pen.", "அவளுக்கு ஒரு பேனா தேவை."},
  };
  for (const ExpectedTamil& c : forms) {
    const std::string tamil = TranslateText(c.english);
    EXPECT_NE(tamil.find(c.tamil), std::string::npos) << c.english << ": " << tamil;
  }
}

// "look like" and "look just like" a person or a thing: ஐப் போல் இரு, and with "just" the
// emphatic போலவே (he looks just like his father: தன் தந்தையைப் போலவே இருக்கிறான்).
TEST_F(ShippedExpressionsTest, LookJustLikeIsPoolavee) {
  ExpectEachTranslated({
      {"He looks like his father.", "அவன் தன் தந்தையைப் போல் இருக்கிறான்."},
      {"He looks just like his father.", "அவன் தன் தந்தையைப் போலவே இருக்கிறான்."},
      {"She looked just like her sister.", "அவள் தன் சகோதரியைப் போலவே இருந்தாள்."},
      {"It looks just like a toy.", "அது ஒரு பொம்மையைப் போலவே இருக்கிறது."},
  });
}

}  // namespace
}  // namespace orunel::testing
