// The prepared verb list: the next record after the stored position, its fields, and the real total.
#include "dictionary/verb_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dictionary_compiler.h"
#include "platform/settings_store.h"
#include "platform/sql_database.h"
#include "support/test_folder.h"

namespace orunel {
namespace {

TEST(VerbList, TheNextRecordFollowsTheStoredPosition) {
  MemorySettingsStore settings;
  // With no LRec stored, the list starts at record 1.
  EXPECT_EQ(NextVerbListRecordNo(settings, "orunel"), 1) << "nothing stored";
  // The setting holds the last record added, so the next record is one past it.
  settings.SaveSetting("orunel", "LRec", "Last record added", "41");
  EXPECT_EQ(NextVerbListRecordNo(settings, "orunel"), 42);
  // Reading the position twice must give the same number, because NextVerbListRecordNo stores
  // nothing.
  EXPECT_EQ(NextVerbListRecordNo(settings, "orunel"), 42) << "reading does not move the position";
  // Anything that is not a record number starts the list again.
  for (const char* stored : {"not a number", "1e300", "-1e300", "nan", "inf", "-3"}) {
    // Values that are too large, not finite or negative all fall back to 1, instead of giving an
    // overflowing or backwards record number.
    settings.SaveSetting("orunel", "LRec", "Last record added", stored);
    EXPECT_EQ(NextVerbListRecordNo(settings, "orunel"), 1) << stored;
  }
}

TEST(VerbList, ReadsRecordsByIdAndCountsThem) {
  const auto folder = testing::TestTmpDir("verb-list");
  // Only ids 1 and 42 exist, so id 41 checks that a gap in the ids is not filled.
  std::ofstream(folder / "verball.tsv")
      << "id\tpresent\tpast\tpastparticiple\tpresentparticiple\tthirdperson\ttword\n"
      << "1\tgo\twent\tgone\tgoing\tgoes\tபோ\n"
      << "42\twalk\twalked\twalked\twalking\twalks\tநட\n";
  ASSERT_TRUE(CompileVerbList(folder / "verball.tsv", folder / "verbvis.mdb").ok);
  auto db = SqlDatabase::Open(folder / "verbvis.mdb", SqlDatabase::OpenMode::ExistingFile);
  ASSERT_TRUE(db);

  // The count is the number of rows (2), not the highest id (42).
  EXPECT_EQ(VerbListCount(*db), 2);
  const auto walk = ReadVerbListRecord(*db, 42);
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->Forms, (EnglishVerbForms{"walk", "walked", "walked", "walking", "walks"}));
  EXPECT_FALSE(walk->TamilMeaning.empty());
  EXPECT_FALSE(ReadVerbListRecord(*db, 41)) << "no such record";

  // A fresh empty database has no verb list in it, so the count tests false and no record can be
  // read.
  auto notAList = SqlDatabase::Open(folder / "other.db", SqlDatabase::OpenMode::CreateIfMissing);
  ASSERT_TRUE(notAList);
  EXPECT_FALSE(VerbListCount(*notAList));
  EXPECT_FALSE(ReadVerbListRecord(*notAList, 1));
}

}  // namespace
}  // namespace orunel
