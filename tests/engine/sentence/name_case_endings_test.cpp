// Names and places that end in a grantha consonant or in y, in whole sentences: their case endings
// come out as a Tamil reader writes them (ஜேம்ஸை, பாரிஸில், துபாய்க்கு), and r-final places keep
// their u (நாக்பூருக்கு).
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using NameCaseEndingsTest = ShippedSentenceTest;

TEST_F(NameCaseEndingsTest, GranthaAndYFinalNamesTakeTheirEndingsAsWritten) {
  struct Case {
    const char* english;
    const char* tamil;
  };
  const Case cases[] = {
      {"i saw james.", "நான் ஜேம்ஸைப் பார்த்தேன். "},
      {"mary lives in paris.", "மேரி பாரிஸில் வாழ்கிறாள். "},
      {"priya saw harish.", "பிரியா ஹரீஷைப் பார்த்தாள். "},
      {"ravi gave thomas a book.", "ரவி தாமஸுக்கு ஒரு புத்தகத்தைக் கொடுத்தான். "},
      {"we went to dubai.", "நாம் துபாய்க்குப் போனோம். "},
      {"he went to nagpur.", "அவன் நாக்பூருக்குப் போனான். "},
      {"he came from texas.", "அவன் டெக்சாஸில் இருந்து வந்தான். "},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateText(c.english), c.tamil) << c.english;
}

}  // namespace
}  // namespace orunel::testing
