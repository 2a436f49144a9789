// The categories the sentence rules ask of a looked-up row, each on rows built by hand over the
// shipped word classes: the rows that are in it and the look-alikes that are not.
#include "engine/sentence/shared/row_categories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"

namespace orunel::testing {
namespace {

// word vid nid evid pid oid tense
const std::vector<std::string> kRows = {
    "goes 1 0 0 0 0 0",     // 0 a verb in the present
    "went 1 0 0 0 0 1",     // 1 a verb in the past
    "gone 1 0 0 0 0 2",     // 2 a past participle
    "come 1 0 0 0 0 9",     // 3 a base form that is also a participle
    "going 2 0 0 0 0 3",    // 4 the -ing row
    "is 5 0 0 0 0 0",       // 5 a form of "be"
    "not 6 0 0 0 0 0",      // 6 the negation
    "walk 1 8 2 0 0 0",     // 7 a verb read as a thing (a walk)
    "waiting 2 8 2 0 0 3",  // 8 an -ing form the mood phase took for a noun
    "book 0 8 2 0 0 0",     // 9 a noun
    "now 0 0 0 0 3 0",      // 10 an adverb
    "opened 1 0 0 0 3 2",   // 11 an adverb sense of a verb
    "can 0 0 0 0 0 0",      // 12 a modal, no verb code
    "did 0 0 0 0 0 0",      // 13 "do"
    "has 0 0 0 0 0 0",      // 14 "have"
    "and 0 0 0 0 0 0",      // 15 no verb
    "old 0 0 0 0 2 0",      // 16 an adjective
    "by 0 0 0 1 0 0",       // 17 a preposition
    "sent 1 0 0 0 2 2",     // 18 an adjective sense of a verb's participle
};

std::vector<int> RowsWhere(bool (*category)(const WordAttributeTable&, int)) {
  const LookedUp looked = Rows(kRows);
  std::vector<int> found;
  for (int r = 0; r < looked.call.WordRowCount; ++r)
    if (category(looked.call.WordAttributes, r)) found.push_back(r);
  return found;
}

std::vector<int> RowsWhere(bool (*category)(const Lexicon&, const WordAttributeTable&, int)) {
  const LookedUp looked = Rows(kRows);
  std::vector<int> found;
  for (int r = 0; r < looked.call.WordRowCount; ++r)
    if (category(ShippedDictionaryLexicon(), looked.call.WordAttributes, r)) found.push_back(r);
  return found;
}

TEST(RowCategoriesTest, EachCategoryHoldsItsRowsAndNoOthers) {
  EXPECT_EQ(RowsWhere(HasVerbCode), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 18}));
  EXPECT_EQ(RowsWhere(IsVerbOtherThanBe), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 11, 18}));
  EXPECT_EQ(RowsWhere(IsVerbNotThing), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 11, 18}));
  EXPECT_EQ(RowsWhere(IsPlainVerbForm), (std::vector<int>{0, 3, 7}));
  EXPECT_EQ(RowsWhere(IsVerbNotNoun), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 11, 18}));
  EXPECT_EQ(RowsWhere(IsPlainAdverbRow), (std::vector<int>{10}));
  EXPECT_EQ(RowsWhere(IsNounOnly), (std::vector<int>{9}));
  EXPECT_EQ(RowsWhere(IsPlainAdjectiveRow), (std::vector<int>{16}));
  EXPECT_EQ(RowsWhere(IsPrepositionRow), (std::vector<int>{17}));
  EXPECT_EQ(RowsWhere(IsVerbHelper), (std::vector<int>{5, 12, 13, 14}));
  EXPECT_EQ(RowsWhere(CarriesVerbGroup), (std::vector<int>{0, 1, 2, 3, 5, 11, 12, 13, 14, 18}));
  EXPECT_EQ(RowsWhere(OpensFiniteVerbGroup), (std::vector<int>{0, 1, 5, 12, 13, 14}));
}

TEST(RowCategoriesTest, ARowPastTheLookedUpOnesIsInNoCategory) {
  const LookedUp looked = Rows(kRows);
  const WordAttributeTable& attrs = looked.call.WordAttributes;
  const int past = looked.call.WordRowCount;
  EXPECT_FALSE(HasVerbCode(attrs, past) || IsVerbNotThing(attrs, past) || IsVerbOtherThanBe(attrs, past) ||
               IsPlainVerbForm(attrs, past) || IsVerbNotNoun(attrs, past) || IsPlainAdverbRow(attrs, past) ||
               IsNounOnly(attrs, past) || IsPlainAdjectiveRow(attrs, past) || IsPrepositionRow(attrs, past) ||
               CarriesVerbGroup(ShippedDictionaryLexicon(), attrs, past));
}

}  // namespace
}  // namespace orunel::testing
