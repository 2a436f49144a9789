// People's names, places, languages and nationalities of the shipped dictionary in whole sentences:
// a name makes the verb agree with its gender, a place takes its case suffix, and no sentence stops
// at a missing word.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using NamesAndPlacesTest = ShippedSentenceTest;

TEST_F(NamesAndPlacesTest, NamesAgreeWithTheirGenderAndPlacesTakeTheirCase) {
  struct Case {
    const char* english;
    const char* tamil;
  };
  const Case cases[] = {
      {"priya came.", "பிரியா வந்தாள். "},
      {"kumar came.", "குமார் வந்தான். "},
      {"mary and john went to london.", "மேரியும் ஜானும் லண்டனுக்குப் போனார்கள். "},
      {"lakshmi lives in madurai.", "லட்சுமி மதுரையில் வாழ்கிறாள். "},
      {"ravi gave priya a book.", "ரவி பிரியாவுக்கு ஒரு புத்தகத்தைக் கொடுத்தான். "},
      {"the doctors went to japan.", "மருத்துவர்கள் ஜப்பானுக்குப் போனார்கள். "},
      {"arjun speaks hindi.", "அர்ஜுன் இந்தியைப் பேசுகிறான். "},
      {"i like indian food.", "எனக்கு இந்திய உணவு பிடிக்கும். "},
  };
  for (const Case& c : cases) {
    ExpectTranslatedWithoutAsking(c.english, c.tamil);
  }
}

}  // namespace
}  // namespace orunel::testing
