// The developers' work list verbnew ships with real verbs to add, and the recheck list compverb ships
// empty.
#include "dictionary/verb_work_list.h"

#include <gtest/gtest.h>

#include <set>

#include "shipped_dictionary.h"
#include "tamil/tamil_text.h"

namespace orunel::testing {
namespace {

using VerbWorkListTest = ShippedDictionaryTest;

TEST_F(VerbWorkListTest, EveryVerbHasItsFourFormsAndATamilRootUnderItsOwnWordid) {
  // ids holds every wordid read so far, so a repeated wordid fails the insert, and its final size
  // is the number of distinct verbs on the list.
  std::set<long long> ids;
  for (Recordset rows = db().OpenRecordset("SELECT wordid FROM verbnew ORDER BY rowid"); !rows.Eof();
       rows.MoveNext()) {
    const long long wordid = rows.Field(0).AsInt();
    EXPECT_TRUE(ids.insert(wordid).second) << "wordid " << wordid << " twice";
    const std::optional<VerbNewRecord> record = ReadVerbNewRecord(db(), wordid);
    // ASSERT_TRUE ends the test at the first wordid ReadVerbNewRecord cannot read back, before
    // Forms is used.
    ASSERT_TRUE(record) << wordid;
    for (const std::string& form : record->Forms) {
      EXPECT_FALSE(form.empty()) << wordid;
      // Each form must be non-empty and unchanged by TrimmedBlanks.
      EXPECT_EQ(TrimmedBlanks(form), form) << wordid;
    }
    std::string root = record->TamilMeaning;
    EXPECT_GT(TamilLen(root, -1), 0) << wordid;
  }
  // The list must hold at least 24 distinct wordids, and compverb must hold no rows at all.
  EXPECT_GE(ids.size(), 24u);
  EXPECT_EQ(db().Scalar("SELECT count(*) FROM compverb").AsInt(), 0);
}

}  // namespace
}  // namespace orunel::testing
