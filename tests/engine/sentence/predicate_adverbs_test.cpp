// An adverb after what "be" says of its subject goes before it, on rows built by hand: the
// adverb and the predicate change places in the rows, the words and the verb/noun flags alike.
#include "engine/sentence/rows/predicate_adverbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

const char* const kThe = "the 0 0 0 0 0 0";
const char* const kShop = "shop 0 8 2 0 0 0";
const char* const kIs = "is 5 0 0 0 0 0";
const char* const kOpen = "open 0 0 0 0 2 0";
const char* const kToday = "today 0 0 0 0 3 0";

Words WordsAfter(const std::vector<std::string>& rows) {
  LookedUp looked = Rows(rows);
  PutAdverbBeforePredicate(ShippedDictionaryLexicon(), looked.call, looked.words);
  for (int r = 0; r < looked.call.WordRowCount; ++r)
    EXPECT_EQ(looked.call.WordAttributes.Text(r, kAttrWord), looked.words[static_cast<size_t>(r)]) << r;
  return looked.words;
}

TEST(PredicateAdverbsTest, TheAdverbGoesBeforeAnAdjectiveAfterBe) {
  EXPECT_EQ(WordsAfter({kThe, kShop, kIs, kOpen, kToday}), (Words{"the", "shop", "is", "today", "open"}));
  EXPECT_EQ(WordsAfter({kThe, kShop, "was 5 0 0 0 0 1", kOpen, kToday}),
            (Words{"the", "shop", "was", "today", "open"}));
  EXPECT_EQ(WordsAfter({kThe, kShop, kIs, "not 6 0 0 0 0 0", kOpen, kToday}),
            (Words{"the", "shop", "is", "not", "today", "open"}));
  // A word held as the state "be" gives it counts as the predicate.
  EXPECT_EQ(WordsAfter({kThe, kShop, kIs, "\x01Temp00000 0 0 0 0 0 0", kToday}),
            (Words{"the", "shop", "is", "today", "\x01Temp00000"}));
}

TEST(PredicateAdverbsTest, TheRowsTheirCodesAndFlagsMoveWithTheirWords) {
  LookedUp looked = Rows({kThe, kShop, kIs, kOpen, kToday});
  looked.call.VerbNounFlags[3] = true;
  PutAdverbBeforePredicate(ShippedDictionaryLexicon(), looked.call, looked.words);
  EXPECT_EQ(looked.call.WordAttributes.Number(3, kAttrOid), 3);
  EXPECT_EQ(looked.call.WordAttributes.Number(4, kAttrOid), 2);
  EXPECT_FALSE(looked.call.VerbNounFlags[3]);
  EXPECT_TRUE(looked.call.VerbNounFlags[4]);
}

TEST(PredicateAdverbsTest, AnyOtherSentenceKeepsItsOrder) {
  const std::vector<std::vector<std::string>> unchanged = {
      // No "be" before the adjective.
      {kThe, kShop, "opened 1 0 0 0 0 1", kOpen, kToday},
      // A noun, a noun-or-adjective word or a verb as the predicate.
      {kThe, kShop, kIs, "market 0 8 2 0 0 0", kToday},
      {kThe, kShop, kIs, "fast 0 8 2 0 2 0", kToday},
      // The last word is no plain adverb: a noun, an adverb that is also a noun, a held word.
      {kThe, kShop, kIs, kOpen, "now 0 8 2 0 3 0"},
      {kThe, kShop, kIs, kOpen, "\x01Temp00000 0 0 0 0 3 0"},
      {kThe, kShop, kIs, kOpen, "here 0 0 0 1 3 0"},
      // Too short to hold a subject before "be".
      {kIs, kOpen, kToday},
  };
  for (const auto& rows : unchanged) {
    Words words;
    for (const std::string& row : rows) words.push_back(row.substr(0, row.find(' ')));
    EXPECT_EQ(WordsAfter(rows), words) << words[3];
  }
}

TEST(PredicateAdverbsTest, WordsAnEarlierPhaseChangedAreLeftAlone) {
  LookedUp looked = Rows({kThe, kShop, kIs, kOpen, kToday});
  looked.words[4] = "\x01Time00000";
  PutAdverbBeforePredicate(ShippedDictionaryLexicon(), looked.call, looked.words);
  EXPECT_EQ(looked.words, (Words{"the", "shop", "is", "open", "\x01Time00000"}));
  EXPECT_EQ(looked.call.WordAttributes.Text(3, kAttrWord), "open");
}

}  // namespace
}  // namespace orunel::testing
