// A past participle after "be" that the dictionary gives a state (an adverb sense in the
// participle's tense) is held as that state, over a small dictionary compiled by the dictionary
// compiler: closed (மூடி) and broken (உடைந்து) have one, written has none, and "left" has a
// further sense that is no state.
#include "engine/sentence/rows/participle_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/recording_word_holder.h"
#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"

namespace orunel::testing {
namespace {

class ParticipleStatesTest : public ::testing::Test, public RecordingWordHolder {
 protected:
  // Runs the rule on the rows, with one plain verb per participle row.
  LookedUp Run(const std::vector<std::string>& rows, bool bySeen = false, bool ableTo = false) {
    LookedUp looked = Rows(rows);
    looked.call.PlainVerbCount = 1;
    looked.call.BySeen = bySeen;
    looked.call.AbleToSeen = ableTo;
    HoldParticipleStates(looked.call, looked.words, *this, fixture_.dictionary());
    return looked;
  }

  // The rule reads the forms of "be" from the shipped word classes.
  FixtureDictionary fixture_{
      "participle_states",
      WithShippedLexicon({{"word", WordRows().Add(Entry("closed", " ").Vid(1).Tense(2).Id(1)).Tsv()},
                          {"ambigue", WordRows::Ambigue()
                                          .Add(Entry("closed", "மூடி").Oid(3).Tense(2).Id(1))
                                          .Add(Entry("broken", "உடைந்து").Oid(3).Tense(2).Id(1))
                                          .Add(Entry("left", "இடது").Oid(2).Id(1))
                                          .Tsv()}})};
};

const char* const kThe = "the 0 0 0 0 0 0";
const char* const kDoor = "door 0 8 2 0 0 0";
const char* const kIs = "is 5 0 0 0 0 0";
const char* const kClosed = "closed 1 0 0 0 0 2";

TEST_F(ParticipleStatesTest, AParticipleWithAStateAfterBeIsHeldAsThatState) {
  const LookedUp closed = Run({kThe, kDoor, kIs, kClosed});
  EXPECT_EQ(held, std::vector<std::string>{"closed"});
  EXPECT_EQ(closed.words[3], "\x01Temp00000");
  const WordAttributeTable& attrs = closed.call.WordAttributes;
  EXPECT_EQ(attrs.Text(3, kAttrWord), "\x01Temp00000");
  EXPECT_EQ(attrs.Number(3, kAttrVid), 0) << "no longer a verb of the clause";
  EXPECT_EQ(attrs.Number(3, kAttrNid), 0);
  EXPECT_EQ(attrs.Number(3, kAttrOid), 2) << "the state the copula says of its subject";
  EXPECT_EQ(closed.call.PlainVerbCount, 0);
}

TEST_F(ParticipleStatesTest, PastFormsAndQuestionsOpenedByBe) {
  // A past row and a base form that is also its participle read alike; so does "were".
  Run({kThe, kDoor, "was 5 0 0 0 0 1", "closed 1 0 0 0 0 1"});
  Run({"the 0 0 0 0 0 0", "cup 0 8 2 0 0 0", "were 5 0 0 0 0 1", "broken 1 0 0 0 0 9"});
  // is the door closed: after the subject of a question that "be" opens, with no verb after it.
  Run({kIs, kThe, kDoor, kClosed});
  EXPECT_EQ(held, (std::vector<std::string>{"closed", "broken", "closed"}));
}

TEST_F(ParticipleStatesTest, APassiveOrAParticipleWithoutAStateIsLeft) {
  const std::vector<std::vector<std::string>> left = {
      // An agent named with "by" (or the ladder's "oby").
      {kThe, kDoor, kIs, kClosed, "by 0 0 0 1 0 0", kThe, "guard 0 5 0 0 0 0"},
      {kThe, kDoor, kIs, kClosed, WithMarks("oby 0 0 0 1 0 0"), kThe, "guard 0 5 0 0 0 0"},
      // "not", "being" or a verb between "be" and the participle.
      {kThe, kDoor, kIs, "not 6 0 0 0 0 0", kClosed},
      {kThe, kDoor, kIs, "being 2 0 0 0 0 3", kClosed},
      {kThe, kDoor, "has 1 0 0 3 0 0", kClosed},
      // No state sense, or a further sense that is no state.
      {kThe, "letter 0 8 2 0 0 0", kIs, "written 1 0 0 0 0 2"},
      {"he 0 5 0 0 1 0", kIs, "left 1 0 0 0 0 2"},
      // A present form, and a question opened by "be" with a verb after the participle.
      {kThe, kDoor, kIs, "closing 2 0 0 0 0 3"},
      {kIs, kThe, kDoor, kClosed, "to 0 0 0 1 0 0", "open 1 0 0 0 0 0"},
  };
  for (const auto& rows : left) {
    const LookedUp looked = Run(rows);
    EXPECT_EQ(looked.call.PlainVerbCount, 1) << rows.back();
  }
  EXPECT_TRUE(held.empty());
  // The agent seen by the lookup, and the ability phrase ("be able to"), keep the passive too.
  Run({kThe, kDoor, kIs, kClosed}, /*bySeen=*/true);
  Run({kThe, kDoor, kIs, kClosed}, false, /*ableTo=*/true);
  EXPECT_TRUE(held.empty());
}

}  // namespace
}  // namespace orunel::testing
