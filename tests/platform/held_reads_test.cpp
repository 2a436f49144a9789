// Held reads on a connection: one read transaction and remembered rows, which must never hide a
// change, nor keep a write of this connection from reaching the file; the same for lookups.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/sql_database.h"
#include "support/test_folder.h"

namespace orunel {
namespace {

struct TwoConnections {
  explicit TwoConnections(const std::filesystem::path& file)
      : reader(SqlDatabase::Open(file, SqlDatabase::OpenMode::CreateIfMissing)),
        other(SqlDatabase::Open(file, SqlDatabase::OpenMode::ExistingFile)) {}
  // The count by the query's text, checked against the same count asked as a lookup (a statement of
  // its own, found by the query's number on each connection, with rows remembered apart).
  long long Count(SqlDatabase& db) {
    static const SqlQuery lookup("SELECT count(*) AS n FROM word WHERE eword = ?");
    const long long byText = db.Scalar("SELECT count(*) FROM word WHERE eword = ?", {"go"}).AsInt();
    EXPECT_EQ(db.Scalar(lookup, {"go"}).AsInt(), byText);
    // Read into a number, as the dictionary's counts are: remembered beside the rows, never staler.
    EXPECT_EQ(
        db.ReadLookup<long long>(lookup, {"go"}, [](const Recordset& rows) { return rows.Field(0).AsInt(); }),
        byText);
    return byText;
  }

  std::unique_ptr<SqlDatabase> reader;
  std::unique_ptr<SqlDatabase> other;
};

TEST(HeldReads, AChangeIsSeenOnceTheReadIsReleasedAndAWriteIsCommittedAtOnce) {
  const struct {
    const char* what;
    // Writes one more "go" row while the reader holds its reads.
    std::function<void(TwoConnections&)> write;
    bool releaseBeforeReading;
  } cases[] = {
      {"another connection, then released",
       [](TwoConnections& c) { ASSERT_TRUE(c.other->Execute("INSERT INTO word VALUES ('go')")); }, true},
      {"this connection",
       [](TwoConnections& c) { ASSERT_TRUE(c.reader->Execute("INSERT INTO word VALUES ('go')")); }, false},
      {"this connection, in a transaction of its own",
       [](TwoConnections& c) {
         Transaction change(*c.reader);
         ASSERT_TRUE(c.reader->Execute("INSERT INTO word VALUES ('go')"));
         ASSERT_TRUE(change.Commit());
       },
       false},
      {"a table recordset of this connection",
       [](TwoConnections& c) {
         Recordset table = c.reader->OpenTable("word");
         ASSERT_TRUE(table.AddNew());
         ASSERT_TRUE(table.SetField("eword", "go"));
         ASSERT_TRUE(table.Update());
       },
       false},
  };
  int k = 0;
  for (const auto& c : cases) {
    const auto folder = testing::TestTmpDir("case" + std::to_string(++k));
    TwoConnections db(folder / "t.db");
    ASSERT_TRUE(db.reader && db.other);
    ASSERT_TRUE(db.reader->Execute("CREATE TABLE word (eword TEXT COLLATE NOCASE)"));
    ASSERT_TRUE(db.reader->Execute("INSERT INTO word VALUES ('go')"));
    db.reader->HoldReads(true);
    EXPECT_EQ(db.Count(*db.reader), 1) << c.what;
    c.write(db);
    if (c.releaseBeforeReading) db.reader->ReleaseReads();
    EXPECT_EQ(db.Count(*db.reader), 2) << c.what;
    // The write is in the file for everyone, not left inside the reader's transaction.
    EXPECT_EQ(db.Count(*db.other), 2) << c.what;
    db.reader->HoldReads(false);
    EXPECT_EQ(db.Count(*db.reader), 2) << c.what;
  }
}

TEST(HeldReads, ReadsOutsideAReleaseSeeOneSnapshot) {
  const auto folder = testing::TestTmpDir("snapshot");
  TwoConnections db(folder / "t.db");
  ASSERT_TRUE(db.reader && db.other);
  ASSERT_TRUE(db.reader->Execute("CREATE TABLE word (eword TEXT COLLATE NOCASE)"));
  db.reader->HoldReads(true);
  EXPECT_EQ(db.Count(*db.reader), 0);
  ASSERT_TRUE(db.other->Execute("INSERT INTO word VALUES ('go')"));
  // Within one sentence the dictionary does not change under the translation.
  EXPECT_EQ(db.reader->Scalar("SELECT count(*) FROM word").AsInt(), 0);
  db.reader->ReleaseReads();
  EXPECT_EQ(db.reader->Scalar("SELECT count(*) FROM word").AsInt(), 1);
}

// Pending events between two sentences mark the read transaction instead of ending it: a write of
// this process meanwhile (a window's own connection) ends it before the next query, so the word
// written there is found.
TEST(HeldReads, AWriteWhilePendingEventsRunIsSeenAtTheNextQuery) {
  const auto folder = testing::TestTmpDir("if-written");
  TwoConnections db(folder / "t.db");
  ASSERT_TRUE(db.reader && db.other);
  ASSERT_TRUE(db.reader->Execute("CREATE TABLE word (eword TEXT COLLATE NOCASE)"));
  ASSERT_TRUE(db.reader->Execute("INSERT INTO word VALUES ('go')"));
  db.reader->HoldReads(true);
  EXPECT_EQ(db.Count(*db.reader), 1);
  db.reader->ReleaseReadsIfWritten();
  ASSERT_TRUE(db.other->Execute("INSERT INTO word VALUES ('go')"));
  EXPECT_EQ(db.Count(*db.reader), 2);
  // Once seen, the next sentence reads on in its own snapshot again.
  ASSERT_TRUE(db.other->Execute("INSERT INTO word VALUES ('go')"));
  EXPECT_EQ(db.Count(*db.reader), 2);
  db.reader->ReleaseReadsIfWritten();
  EXPECT_EQ(db.Count(*db.reader), 3);
}

// A lookup asked again while reads are held hands out the value it read the first time; without
// held reads, each asking reads its rows.
TEST(HeldReads, ALookupReadsItsRowsOncePerHeldSnapshot) {
  const auto folder = testing::TestTmpDir("read-once");
  TwoConnections db(folder / "t.db");
  ASSERT_TRUE(db.reader && db.other);
  ASSERT_TRUE(db.reader->Execute("CREATE TABLE word (eword TEXT COLLATE NOCASE, tword TEXT)"));
  ASSERT_TRUE(db.reader->Execute("INSERT INTO word VALUES ('go', 'po'), ('come', 'vaa')"));
  static const SqlQuery lookup("SELECT tword FROM word WHERE eword = ?");
  int reads = 0;
  auto tamilOf = [&](const std::string& word) {
    return db.reader->ReadLookup<std::string>(lookup, {word}, [&](const Recordset& rows) {
      ++reads;
      return rows.Eof() ? std::string("-") : rows.Field(0).AsText();
    });
  };
  EXPECT_EQ(tamilOf("go"), "po");
  EXPECT_EQ(tamilOf("go"), "po");
  EXPECT_EQ(reads, 2);
  db.reader->HoldReads(true);
  EXPECT_EQ(tamilOf("go"), "po");
  EXPECT_EQ(tamilOf("come"), "vaa");
  EXPECT_EQ(tamilOf("go"), "po");
  EXPECT_EQ(tamilOf("stay"), "-");
  EXPECT_EQ(tamilOf("stay"), "-");
  EXPECT_EQ(reads, 5);
  // The rows a plain query remembered for the same parameters are read into the value once too.
  EXPECT_EQ(db.reader->OpenRecordset(lookup, {"come"}).Field(0).AsText(), "vaa");
  EXPECT_EQ(reads, 5);
  // A change drops the values with the rows.
  ASSERT_TRUE(db.other->Execute("UPDATE word SET tword = 'poo' WHERE eword = 'go'"));
  db.reader->ReleaseReads();
  EXPECT_EQ(tamilOf("go"), "poo");
  EXPECT_EQ(tamilOf("go"), "poo");
  EXPECT_EQ(reads, 6);
}

}  // namespace
}  // namespace orunel
