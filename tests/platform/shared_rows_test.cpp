// Copies of a recordset share their rows, and a query asked again while reads are held hands out
// the rows it gave before. A recordset that edits its rows must never change them for the others.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/sql_database.h"
#include "support/test_folder.h"

namespace orunel {
namespace {

TEST(SharedRows, EditingOneRecordsetLeavesItsCopiesAndTheRememberedRowsAsRead) {
  const struct {
    const char* what;
    std::function<void(Recordset&)> edit;
  } cases[] = {
      {"a row added",
       [](Recordset& table) {
         ASSERT_TRUE(table.AddNew());
         ASSERT_TRUE(table.SetField("eword", "come"));
         ASSERT_TRUE(table.Update());
       }},
      {"a row edited",
       [](Recordset& table) {
         table.MoveFirst();
         ASSERT_TRUE(table.Edit());
         ASSERT_TRUE(table.SetField("eword", "went"));
         ASSERT_TRUE(table.Update());
       }},
  };
  int k = 0;
  for (const auto& c : cases) {
    const auto folder = testing::TestTmpDir("case" + std::to_string(++k));
    auto db = SqlDatabase::Open(folder / "t.db", SqlDatabase::OpenMode::CreateIfMissing);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Execute("CREATE TABLE word (eword TEXT COLLATE NOCASE)"));
    ASSERT_TRUE(db->Execute("INSERT INTO word VALUES ('go')"));
    db->HoldReads(true);
    const Recordset remembered = db->OpenRecordset("SELECT eword FROM word ORDER BY rowid");
    Recordset table = db->OpenTable("word");
    // Its query is remembered too: the second table starts from the rows the first was read from.
    const Recordset secondTable = db->OpenTable("word");
    const Recordset copy = table;
    c.edit(table);
    for (const Recordset* unchanged : {&remembered, &secondTable, &copy}) {
      EXPECT_EQ(unchanged->FieldCount(), 1) << c.what;
      EXPECT_EQ(unchanged->RecordCount(), 1U) << c.what;
      EXPECT_EQ(unchanged->Field(0).AsText(), "go") << c.what;
    }
    table.MoveFirst();
    EXPECT_EQ(table.Field("eword").AsText(), k == 1 ? "go" : "went") << c.what;
    EXPECT_EQ(table.RecordCount(), k == 1 ? 2U : 1U) << c.what;
    // The file changed: the query is asked of the file again.
    const Recordset again = db->OpenRecordset("SELECT eword FROM word ORDER BY rowid");
    EXPECT_EQ(again.RecordCount(), table.RecordCount()) << c.what;
    EXPECT_EQ(again.Field(0).AsText(), table.Field(0).AsText()) << c.what;
  }
}

}  // namespace
}  // namespace orunel
