// Numbers written with thousands separators translate as numbers through the Translate command;
// commas between words and numbers stay the clause separators they are.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using GroupedNumbersTest = ShippedSentenceTest;

TEST_F(GroupedNumbersTest, AGroupedNumberStaysOneNumber) {
  ExpectEachTranslated({
      {"he paid 12,500 rupees", "அவன் 12,500 ரூபாய் செலுத்தினான்."},
      {"12,500 people came", "12,500 மக்கள் வந்தார்கள்."},
      {"the city has 1,000,000 people", "நகரத்துக்கு 1,000,000 மக்கள் இருக்கிறார்கள்."},
      {"he gave 2,500 rupees to her", "அவன் அவளுக்கு 2,500 ரூபாய் கொடுத்தான்."},
      {"the car costs 1,50,000 rupees", "காரின் விலை 1,50,000 ரூபாய்."},
      // its fraction stays with it: the full stop does not end the sentence there
      {"he paid 2,500.50 rupees", "அவன் 2,500.50 ரூபாய் செலுத்தினான்."},
      {"he paid 12.50 rupees", "அவன் 12.50 ரூபாய் செலுத்தினான்."},
  });
}

TEST_F(GroupedNumbersTest, ACommaAndABlankStillSeparate) {
  ExpectEachTranslated({
      {"he paid 1,000. 50 people came", "அவன் 1,000 செலுத்தினான். 50 மக்கள் வந்தார்கள்."},
  });
}

}  // namespace
}  // namespace orunel::testing
