// "by" before a place with its determiner says where (the mark Beside): on rows built by hand, and through
// the Translate command with the shipped dictionary where only a whole sentence shows it.
#include "engine/sentence/rows/preposition_senses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/shipped_sentence_fixture.h"
#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

// The mark the rows leave for such a "by": the sense of "beside".
const std::string kBeside = MarkWord(CaseMark::Beside);

Words WordsAfter(const std::vector<std::string>& rows) {
  LookedUp looked = Rows(rows);
  ChoosePrepositionSenses(ShippedDictionaryLexicon(), looked.call, looked.words);
  for (int r = 0; r < looked.call.WordRowCount; ++r)
    EXPECT_EQ(looked.call.WordAttributes.Text(r, kAttrWord), looked.words[static_cast<size_t>(r)]) << r;
  return looked.words;
}

const char* const kHe = "he 0 5 0 0 1 0";
const char* const kSat = "sat 1 0 0 0 0 1";
const char* const kThe = "the 0 0 0 0 0 0";
const char* const kBy = "by 0 0 0 1 0 0";

TEST(PrepositionSensesTest, ByBeforeAPlaceWithItsDeterminerIsBeside) {
  EXPECT_EQ(WordsAfter({kHe, kSat, kBy, kThe, "river 0 8 2 0 0 0"}),
            (Words{"he", "sat", kBeside, "the", "river"}));
  // The rewrite ladder's "oby", other determiners, and adjectives before the place.
  EXPECT_EQ(WordsAfter({kHe, kSat, WithMarks("oby 0 0 0 1 0 0"), "his 0 0 0 0 0 0", "house 0 8 2 0 0 0"}),
            (Words{"he", "sat", kBeside, "his", "house"}));
  EXPECT_EQ(WordsAfter({kHe, kSat, kBy, kThe, "old 0 0 0 0 2 0", "temple 0 8 2 0 0 0", "gate 0 8 2 0 0 0"}),
            (Words{"he", "sat", kBeside, "the", "old", "temple", "gate"}));
  // Each "by" of the sentence on its own.
  EXPECT_EQ(WordsAfter({kHe, kSat, kBy, kThe, "river 0 8 2 0 0 0", "and 0 0 0 0 0 0", "slept 1 0 0 0 0 1",
                        kBy, "a 0 0 0 0 0 0", "tree 0 8 2 0 0 0"}),
            (Words{"he", "sat", kBeside, "the", "river", "and", "slept", kBeside, "a", "tree"}));
}

TEST(PrepositionSensesTest, ByKeepsItsMeansAgentOrDeadline) {
  const std::vector<std::vector<std::string>> unchanged = {
      // A bare noun: the means (by bus).
      {kHe, "went 1 0 0 0 0 1", kBy, "bus 0 8 2 0 0 0"},
      // After a passive verb: the agent, whatever it is.
      {"it 0 8 0 0 1 0", "was 5 0 0 0 0 1", "damaged 1 0 0 0 0 2", kBy, kThe, "storm 0 8 2 0 0 0"},
      // A person or a living thing is no place.
      {kHe, kSat, kBy, kThe, "teacher 0 5 0 0 0 0"},
      {kHe, kSat, kBy, kThe, "dog 0 8 1 0 0 0"},
      // A time or a manner: by the evening, by the way.
      {"come 1 0 0 0 0 0", "back 0 0 0 0 3 0", kBy, kThe, "evening 0 8 2 0 0 0"},
      {kBy, kThe, "way 0 8 2 0 0 0", kHe, "came 1 0 0 0 0 1"},
      // Nothing after the determiner.
      {kHe, kSat, kBy, kThe},
  };
  for (const auto& rows : unchanged) {
    Words words;
    for (const std::string& row : rows) words.push_back(row.substr(0, row.find(' ')));
    EXPECT_EQ(WordsAfter(rows), words) << rows.back();
  }
}

using PrepositionSensesSentenceTest = ShippedSentenceTest;

// After a passive verb "by" names the agent, whatever it is; before a time it is a deadline.
TEST_F(PrepositionSensesSentenceTest, NoBesideAfterAPassiveOrBeforeATime) {
  for (const char* english : {"The house was damaged by the storm.", "Come back by the evening."}) {
    const std::string tamil = TranslateText(english);
    EXPECT_EQ(tamil.find("அருகில்"), std::string::npos) << english << ": " << tamil;
  }
}

}  // namespace
}  // namespace orunel::testing
