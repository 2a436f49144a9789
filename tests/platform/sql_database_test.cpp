/*
 * Checks the SQL layer against a small word table. SetUp opens a fresh database file in the test's
 * own folder, creates the table and inserts three rows, and each test reads them back through a
 * Recordset, Scalar or a table recordset. The rows hold a NOCASE English column, TAM bytes, an
 * empty text and NULLs. Tests use them to tell NULL from empty and zero, to see bytes come back
 * unchanged, and to match quotes and LIKE wildcards only as data. Other tests cover failed
 * statements, a Transaction that is not committed, and files that must not open.
 */
#include "platform/sql_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_folder.h"

namespace orunel {
namespace {

class SqlDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing::TestTmpDir("sql-layer");
    // TestTmpDir has just emptied the folder, so CreateIfMissing makes a new file and each test
    // starts from these three rows alone.
    db_ = SqlDatabase::Open(folder_ / "t.db", SqlDatabase::OpenMode::CreateIfMissing);
    ASSERT_TRUE(db_);
    ASSERT_TRUE(db_->Execute(
        "CREATE TABLE word (eword TEXT COLLATE NOCASE, tword TEXT, vid INTEGER, wordid NUMERIC)"));
    // Row two has an empty tword and a NULL wordid. Row three has a NULL tword and a '%' in its
    // English word, which the LIKE tests look for.
    for (const auto& row : std::vector<SqlParams>{
             {"go", "\xE8\xA3", 1, 7}, {"it's", "", 0, SqlValue()}, {"100%", SqlValue(), 0, 9}})
      ASSERT_TRUE(db_->Execute("INSERT INTO word VALUES (?, ?, ?, ?)", row));
  }

  std::filesystem::path folder_;
  std::unique_ptr<SqlDatabase> db_;
};

TEST_F(SqlDatabaseTest, MovesThroughRowsWithBofAndEof) {
  Recordset rows = db_->OpenRecordset("SELECT eword FROM word ORDER BY rowid");
  ASSERT_TRUE(rows.Ok());
  EXPECT_FALSE(rows.Bof());
  EXPECT_FALSE(rows.Eof());
  EXPECT_EQ(rows.Field(0).AsText(), "go");
  rows.MoveNext();
  rows.MoveNext();
  // The expectation relies on field names matching without regard to case: "EWORD" finds the eword
  // column.
  EXPECT_EQ(rows.Field("EWORD").AsText(), "100%");
  rows.MoveNext();
  EXPECT_TRUE(rows.Eof());
  // A field read past the last row gives NULL.
  EXPECT_TRUE(rows.Field(0).IsNull());
  rows.MoveLast();
  EXPECT_EQ(rows.Field(0).AsText(), "100%");
  rows.MoveFirst();
  // Stepping back from the first row lands on Bof.
  rows.MovePrevious();
  EXPECT_TRUE(rows.Bof());

  Recordset none = db_->OpenRecordset("SELECT * FROM word WHERE vid = 5");
  EXPECT_TRUE(none.Bof());
  EXPECT_TRUE(none.Eof());
}

TEST_F(SqlDatabaseTest, NullStaysDistinctFromEmptyAndZero) {
  Recordset rows = db_->OpenRecordset("SELECT tword, wordid FROM word WHERE eword = ?", {"it's"});
  ASSERT_FALSE(rows.Eof());
  EXPECT_TRUE(rows.Field("tword").IsText());
  EXPECT_EQ(rows.Field("tword").AsText(), "");
  EXPECT_TRUE(rows.Field("wordid").IsNull());
  EXPECT_EQ(rows.Field("wordid").AsInt(), 0);
  EXPECT_TRUE(rows.Field("no such column").IsNull());
}

TEST_F(SqlDatabaseTest, TamBytesRoundTripAndEnglishComparesWithoutCase) {
  Recordset rows = db_->OpenRecordset("SELECT tword FROM word WHERE eword = ?", {"GO"});
  ASSERT_FALSE(rows.Eof());
  EXPECT_EQ(rows.Field(0).AsText(), "\xE8\xA3");
  // Stored as the UTF-8 of the Windows-1252 characters.
  EXPECT_EQ(db_->Scalar("SELECT hex(tword) FROM word WHERE eword = 'go'").AsText(), "C3A8C2A3");
}

TEST_F(SqlDatabaseTest, QuotesAndWildcardsInWordsAreOnlyData) {
  EXPECT_EQ(db_->Scalar("SELECT count(*) FROM word WHERE eword = ?", {"it's"}).AsInt(), 1);
  EXPECT_EQ(
      db_->Scalar("SELECT count(*) FROM word WHERE eword LIKE ? ESCAPE '\\'", {EscapeLike("100%")}).AsInt(),
      1);
  // An escaped prefix followed by a real wildcard works as a prefix match: "1%" finds "100%".
  EXPECT_EQ(db_->Scalar("SELECT count(*) FROM word WHERE eword LIKE ? ESCAPE '\\'", {EscapeLike("1") + "%"})
                .AsInt(),
            1);
  EXPECT_EQ(
      db_->Scalar("SELECT count(*) FROM word WHERE eword LIKE ? ESCAPE '\\'", {EscapeLike("%")}).AsInt(), 0);
}

TEST_F(SqlDatabaseTest, FailedStatementsReportAndLeaveNothingHalfDone) {
  EXPECT_FALSE(db_->Execute("INSERT INTO nowhere VALUES (1)"));
  EXPECT_FALSE(db_->LastError().empty());
  Recordset bad = db_->OpenRecordset("SELECT * FROM nowhere");
  EXPECT_FALSE(bad.Ok());
  EXPECT_TRUE(bad.Eof());
  // One placeholder with no parameter bound makes Execute fail.
  EXPECT_FALSE(db_->Execute("SELECT ?", {}));  // missing parameter
  {
    // The Transaction is destroyed without a commit, so the DELETE is undone and the count below
    // stays 3.
    Transaction transaction(*db_);
    ASSERT_TRUE(db_->Execute("DELETE FROM word"));
  }  // not committed: rolled back
  EXPECT_EQ(db_->Scalar("SELECT count(*) FROM word").AsInt(), 3);
}

TEST_F(SqlDatabaseTest, TableRecordsetAddsAndEditsRows) {
  Recordset table = db_->OpenTable("word");
  ASSERT_TRUE(table.Ok());
  // There are four columns, as SetUp created them.
  EXPECT_EQ(table.FieldCount(), 4);
  ASSERT_TRUE(table.AddNew());
  table.SetField("eword", "come");
  table.SetField("vid", 1);
  ASSERT_TRUE(table.Update());
  EXPECT_EQ(db_->Scalar("SELECT vid FROM word WHERE eword = 'come'").AsInt(), 1);
  // Columns not set after AddNew stay NULL.
  EXPECT_TRUE(db_->Scalar("SELECT tword FROM word WHERE eword = 'come'").IsNull());

  // The first table row is "go", the first row SetUp inserted, so Edit replaces its tword.
  table.MoveFirst();
  ASSERT_TRUE(table.Edit());
  table.SetField("tword", "\xF0");
  ASSERT_TRUE(table.Update());
  EXPECT_EQ(db_->Scalar("SELECT tword FROM word WHERE eword = 'go'").AsText(), "\xF0");
}

TEST(SqlDatabaseOpen, MissingOrForeignFilesDoNotOpen) {
  const auto folder = testing::TestTmpDir("sql-open");
  std::string error;
  EXPECT_FALSE(SqlDatabase::Open(folder / "missing.db", SqlDatabase::OpenMode::ExistingFile, &error));
  // ExistingFile mode must not create the missing file.
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.db"));
  // A text file without an SQLite header must be refused, and the refusal must fill the error
  // text.
  std::ofstream(folder / "text.db") << "this is not a database, just some text long enough to have a header";
  EXPECT_FALSE(SqlDatabase::Open(folder / "text.db", SqlDatabase::OpenMode::ExistingFile, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace orunel
