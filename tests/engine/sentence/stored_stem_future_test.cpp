// The future of the verbs kept as ready stems (become, cost, fall, need) through the Translate
// command with the shipped dictionary: the finite form a reader writes in each person.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using StoredStemFutureTest = ShippedSentenceTest;

TEST_F(StoredStemFutureTest, FutureTakesTheFiniteFormInEveryPerson) {
  const ExpectedTamil cases[] = {
      // The neuter future ends in -um, not in the verbal noun -vatu.
      {"The tree will fall.", "மரம் விழும்."},
      {"The trees will fall.", "மரங்கள் விழும்."},
      {"Will it cost fifty rupees?", "விலையாகுமா?"},
      {"It will become cold.", "ஆகும்."},
      {"It will need water.", "தேவைப்படும்."},
      // The neuter negative future keeps the stem's last consonant: vizhaatu, not viyaatu.
      {"The tree will not fall.", "மரம் விழாது."},
      {"It will not cost much.", "விலையாகாது."},
      {"It will not become cold.", "ஆகாது."},
      // A stem in the long aa takes the glide v before the person ending.
      {"She will become a doctor.", "அவள் ஒரு மருத்துவராக ஆவாள்."},
      {"You will become rich.", "ஆவாய்."},
      {"He will fall.", "அவன் விழுவான்."},
      {"He will not become a doctor.", "அவன் ஒரு மருத்துவராக ஆகமாட்டான்."},
      // The present of become joins its marker to the short stem.
      {"He becomes angry.", "ஆகிறான்."},
      {"Does the book cost fifty rupees?", "விலையாகிறதா?"},
      {"She became a doctor.", "அவள் ஒரு மருத்துவராக ஆனாள்."},
  };
  for (const ExpectedTamil& c : cases) {
    const std::string tamil = TranslateText(c.english);
    EXPECT_NE(tamil.find(c.tamil), std::string::npos) << c.english << ": " << tamil;
    for (const char* wrong : {"விழுவது", "வியாது", "விலையாவது", "ஆகுவ", "ஆகுகி", "ஆஆ"})
      EXPECT_EQ(tamil.find(wrong), std::string::npos) << c.english << ": " << tamil;
  }
}

}  // namespace
}  // namespace orunel::testing
