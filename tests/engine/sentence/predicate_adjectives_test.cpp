// A noun after "be" that the dictionary also gives as an adjective: the rule alone over a small
// dictionary compiled by the dictionary compiler (patient has an adjective sense, doctor none),
// then through the Translate command with the shipped dictionary. Alone after "be" it is the
// adjective; with a determiner, before a noun, or as the subject or object it is the noun.
#include "engine/sentence/rows/predicate_adjectives.h"

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/recording_word_holder.h"
#include "engine/sentence/shipped_sentence_fixture.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"

namespace orunel::testing {
namespace {

class PredicateAdjectivesRuleTest : public ::testing::Test, public RecordingWordHolder {
 protected:
  // The words held as their adjective.
  std::vector<std::string> Held(const std::vector<std::string>& rows) {
    held.clear();
    LookedUp looked = Rows(rows);
    HoldPredicateAdjectives(looked.call, looked.words, *this, fixture_.dictionary());
    return held;
  }

  // The rule reads the forms of "be" from the shipped word classes.
  FixtureDictionary fixture_{
      "predicate_adjectives",
      WithShippedLexicon(
          {{"ambigue", WordRows::Ambigue().Add(Entry("patient", "பொறுமையான").Oid(2).Id(0)).Tsv()}})};
};

TEST_F(PredicateAdjectivesRuleTest, ANounAloneAfterBeWithAnAdjectiveSenseIsHeld) {
  const char* const patient = "patient 0 7 0 0 0 0";
  const struct {
    std::vector<std::string> rows;
    std::vector<std::string> held;
  } cases[] = {
      {{"be 5 0 0 0 0 0", patient}, {"patient"}},
      {{"she 0 6 0 0 1 0", "is 5 0 0 0 0 0", patient, "with 0 0 0 1 0 0", "him 0 5 0 0 1 0"}, {"patient"}},
      // A determiner, a noun after it, no "be" before it, or no adjective sense: the noun.
      {{"he 0 5 0 0 1 0", "is 5 0 0 0 0 0", "a 0 0 0 0 0 0", patient}, {}},
      {{"it 0 8 0 0 1 0", "is 5 0 0 0 0 0", patient, "care 0 8 2 0 0 0"}, {}},
      {{"dress 1 0 0 0 0 0", patient}, {}},
      {{"be 5 0 0 0 0 0", "doctor 0 7 0 0 0 0"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Held(c.rows), c.held) << c.rows[1];
}

using PredicateAdjectivesTest = ShippedSentenceTest;

TEST_F(PredicateAdjectivesTest, PatientAfterBeIsTheAdjectiveElseTheNoun) {
  const ExpectedTamil cases[] = {
      {"Be patient.", "பொறுமையாக இரு."},
      {"She is patient.", "அவள் பொறுமையாக இருக்கிறாள்."},
      {"Be patient with the children.", "குழந்தைகளிடம் பொறுமையாக இரு."},
      {"The patient is sick.", "நோயாளி நோயுற்றவராக இருக்கிறார்."},
      {"He is a patient.", "அவன் ஒரு நோயாளி."},
      {"Dress the patient.", "நோயாளியை உடை அணி."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
