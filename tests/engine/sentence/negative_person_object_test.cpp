// "no one" and the other negative pronouns through the Translate command with the shipped
// dictionary: "no one" is one word, as "nobody" is; as the object of a verb of knowing it keeps
// the verb's frame with யாரையும் and the negated predicate (எனக்கு ... யாரையும் தெரியாது), and as
// the subject of such a verb it negates the predicate (யாருக்கும் பதில் தெரியாது).
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using NegativePersonObjectTest = ShippedSentenceTest;

TEST_F(NegativePersonObjectTest, NoOneIsOneWordAsNobodyIs) {
  ExpectEachTranslated({
      {"He met no one there.", "அவன் யாரையும் அங்கே சந்திக்கவில்லை."},
      {"No one came.", "யாரும் வரவில்லை."},
      {"No boy came.", "எந்தப் பையனும் வரவில்லை."},
  });
}

TEST_F(NegativePersonObjectTest, AVerbOfKnowingKeepsItsFrameAndIsNegated) {
  ExpectEachTranslated({
      {"I know no one here.", "எனக்கு யாரையும் இங்கே தெரியாது."},
      {"She knows nobody.", "அவளுக்கு யாரையும் தெரியாது."},
      {"I don't know anybody here.", "எனக்கு யாரையும் இங்கே தெரியாது."},
      {"I know nothing.", "எனக்கு எதுவும் தெரியாது."},
      {"No one knows the answer.", "யாருக்கும் பதில் தெரியாது."},
      {"Nobody likes him.", "யாருக்கும் அவனைப் பிடிக்காது."},
  });
}

}  // namespace
}  // namespace orunel::testing
