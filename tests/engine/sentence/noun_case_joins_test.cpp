// Case endings joined to nouns, through the Translate command with the shipped dictionary: the
// genitive of "X of Y" joins Y once; a noun ending in y takes the dative without u.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using NounCaseJoinsTest = ShippedSentenceTest;

TEST_F(NounCaseJoinsTest, TheGenitiveJoinsOnce) {
  const ExpectedTamil cases[] = {
      {"The price of rice has gone up.", "அரிசியின் விலை"},
      {"The price of this bag is high.", "இந்தப் பையின் விலை"},
      {"The door of the house is open.", "வீட்டின் கதவு"},
      {"The name of the boy is Ravi.", "பையனின் பெயர்"},
      {"The colour of the car is red.", "காரின் நிறம்"},
      {"The roof of the school fell.", "பள்ளியின் கூரை விழுந்தது."},
  };
  for (const ExpectedTamil& c : cases) {
    const std::string tamil = TranslateText(c.english);
    EXPECT_EQ(tamil.rfind(c.tamil, 0), 0u) << c.english << ": " << tamil;
    EXPECT_EQ(tamil.find("இனின்"), std::string::npos) << c.english << ": " << tamil;
    EXPECT_EQ(tamil.find("னினுடைய"), std::string::npos) << c.english << ": " << tamil;
  }
}

TEST_F(NounCaseJoinsTest, FinalYTakesTheDativeWithoutU) {
  const ExpectedTamil cases[] = {
      {"I gave food to my mother.", "நான் என் தாய்க்கு உணவைக் கொடுத்தேன்."},
      {"I bought this for my mother.", "நான் என் தாய்க்காக இதனை வாங்கினேன்."},
      {"He wrote a letter to his mother.", "அவன் தன் தாய்க்கு ஒரு கடிதத்தை எழுதினான்."},
      {"I saw the dog.", "நான் நாயைப் பார்த்தேன்."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
