// "X of Y" through the Translate command with the shipped dictionary: the genitive in joins Y once.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using GenitiveOfTest = ShippedSentenceTest;

// One case: an English sentence and the Tamil its translation must open with; only that opening is
// settled, so the rest of each sentence may read either way.
struct Expected {
  const char* english;
  const char* tamil;
};

TEST_F(GenitiveOfTest, TheGenitiveJoinsOnce) {
  const Expected cases[] = {
      {"The price of rice has gone up.", "அரிசியின் விலை"},
      {"The price of this bag is high.", "இந்த பையின் விலை"},
      {"The door of the house is open.", "வீட்டின் கதவு"},
      {"The name of the boy is Ravi.", "பையனின் பெயர்"},
      {"The colour of the car is red.", "காரின் நிறம்"},
      {"The roof of the school fell.", "பள்ளியின் கூரை விழுந்தது."},
  };
  for (const Expected& c : cases) {
    const std::string tamil = TranslateText(c.english);
    // rfind with start 0 matches only at the front, so this is a prefix test: "வீட்டின் கதவு" must
    // open the Tamil of "The door of the house is open.".
    EXPECT_EQ(tamil.rfind(c.tamil, 0), 0u) << c.english << ": " << tamil;
    // Neither this search nor the next may find a hit: each string is a genitive ending stacked on
    // another, which would show Y taking the genitive twice.
    EXPECT_EQ(tamil.find("இனின்"), std::string::npos) << c.english << ": " << tamil;
    EXPECT_EQ(tamil.find("னினுடைய"), std::string::npos) << c.english << ": " << tamil;
  }
}

}  // namespace
}  // namespace orunel::testing
