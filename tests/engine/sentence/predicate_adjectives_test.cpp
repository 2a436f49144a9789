// A noun after "be" that the dictionary also gives as an adjective, through the Translate command
// with the shipped dictionary: alone after "be" it is the adjective, with a determiner or as the
// subject or object it is the noun.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using PredicateAdjectivesTest = ShippedSentenceTest;

TEST_F(PredicateAdjectivesTest, PatientAfterBeIsTheAdjectiveElseTheNoun) {
  const ExpectedTamil cases[] = {
      {"Be patient.", "பொறுமையாக இரு."},
      {"She is patient.", "அவள் பொறுமையாக இருக்கிறாள்."},
      {"Be patient with the children.", "குழந்தைகளுடன் பொறுமையாக இரு."},
      {"The patient is sick.", "நோயாளி நோயுற்றவராக இருக்கிறார்."},
      {"He is a patient.", "அவன் ஒரு நோயாளி."},
      {"Dress the patient.", "நோயாளியை உடை அணி."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
