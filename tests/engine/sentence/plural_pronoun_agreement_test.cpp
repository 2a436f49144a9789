// "they"/"them"/"their" after a plural noun of the same sentence, through the Translate command
// with the shipped dictionary: the pronoun takes the noun's class, as the verb ending already does.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using PluralPronounAgreementTest = ShippedSentenceTest;

TEST_F(PluralPronounAgreementTest, ThePronounFollowsThePluralNounsClass) {
  const ExpectedTamil cases[] = {
      {"The boys played and they ate.", "பையன்கள் விளையாடினார்கள் அவர்கள் சாப்பிட்டார்கள்."},
      {"My friends came and they ate.", "என் நண்பர்கள் வந்தார்கள் அவர்கள் சாப்பிட்டார்கள்."},
      {"The boys came and I saw them.", "பையன்கள் வந்தார்கள் நான் அவர்களைப் பார்த்தேன்."},
      {"The girls sang and their mother danced.", "பெண்கள் பாடினார்கள் அவர்களின் தாய் நடனமாடினாள்."},
      // A neuter plural keeps the neuter pronoun.
      {"The dogs barked and they ran.", "நாய்கள் குரைத்தன அவை ஓடின."},
      // With no plural noun before it, "they" follows the preference (non-rational by default).
      {"They came home.", "அவை வீட்டுக்கு வந்தன."},
  };
  ExpectEachTranslated(cases);

  // The preference for people does not turn a neuter plural's pronoun into avarkal.
  host_.storedOptions["OThey"] = 1;
  EXPECT_EQ(TranslateText("The dogs barked and they ran."), "நாய்கள் குரைத்தன அவை ஓடின. ");
}

}  // namespace
}  // namespace orunel::testing
