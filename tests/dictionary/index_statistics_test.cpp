// The compiled dictionary carries the statistics of its indexes, which the query planner needs to
// pick the narrower index of a lookup on two columns.
#include <gtest/gtest.h>

#include <string>

#include "dictionary/dictionary_db.h"
#include "platform/sql_database.h"

namespace orunel {
namespace {

TEST(ShippedDictionary, EveryIndexOfATableWithRowsHasStatistics) {
  Dictionary dictionary{std::filesystem::path(ORUNEL_TEST_PROGRAM_DIR)};
  ASSERT_TRUE(dictionary.EnsureOpen()) << dictionary.LastOpenError();
  SqlDatabase& db = *dictionary.DictDb;
  Recordset indexes =
      db.OpenRecordset("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' ORDER BY name");
  ASSERT_TRUE(indexes.Ok());
  ASSERT_FALSE(indexes.Eof());
  for (; !indexes.Eof(); indexes.MoveNext()) {
    const std::string index = indexes.Field(0).AsText();
    const std::string table = indexes.Field(1).AsText();
    if (db.Scalar("SELECT count(*) FROM \"" + table + "\"").AsInt() == 0) continue;
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM sqlite_stat1 WHERE idx = ?", {index}).AsInt(), 1) << index;
  }
}

}  // namespace
}  // namespace orunel
