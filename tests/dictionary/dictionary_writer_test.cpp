// The writer's one transaction per save: committed when every row written is read back, rolled
// back with the reason otherwise, and the connection left ready for the next save.
#include "dictionary/dictionary_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "dictionary/dictionary_db.h"
#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"

namespace orunel {

// Gives the tests a way to call DictionaryWriter::Save; every save below goes through it, with a
// write step and a read-back that each receive the connection the writer passes them.
class DictionaryWriterTestAccess {
 public:
  static WriteResult Save(DictionaryWriter& writer, const DictionaryWriter::WriteStep& write,
                          const DictionaryWriter::ReadBack& readBack) {
    return writer.Save(write, readBack);
  }
};

namespace {

using testing::FixtureDictionary;

// Writes one abbreviation; the text travels as a bound parameter, quote and all.
WriteResult AddReading(SqlDatabase& db, const std::string& eword) {
  // The word goes in through a placeholder, so the apostrophe in o'clock needs no escaping; on
  // failure the step gives an empty reason, and the case that expects a database message in the
  // error relies on the writer to supply it.
  if (!db.Execute("INSERT INTO appint (eword, tword) VALUES (?, ?)", {eword, "x"}))
    return WriteResult::Failed("");
  return WriteResult::Written(1);
}

// Counts the rows stored under one English word; read-backs return this count, and Save compares
// it with the rows the write step claims.
int ReadingsOf(SqlDatabase& db, const std::string& eword) {
  return static_cast<int>(db.Scalar("SELECT count(*) FROM appint WHERE eword = ?", {eword}).AsInt());
}

TEST(DictionaryWriter, CommitsOnlyWhatWasWrittenAndReadBack) {
  struct Case {
    std::string name;
    std::function<WriteResult(SqlDatabase&)> write;
    std::function<int(SqlDatabase&)> readBack;
    bool ok;
    std::string errorContains;
  };
  const Case cases[] = {
      {"two rows written and read back",
       [](SqlDatabase& db) {
         if (!AddReading(db, "o'clock").ok || !AddReading(db, "o'clock").ok) return WriteResult::Failed("");
         return WriteResult::Written(2);
       },
       [](SqlDatabase& db) { return ReadingsOf(db, "o'clock"); }, true, ""},
      {"a statement fails after a row was written",
       [](SqlDatabase& db) {
         // This row is really inserted before the bad statement, so the later check that another
         // connection sees no row shows it was rolled back.
         AddReading(db, "o'clock");
         if (!db.Execute("INSERT INTO nosuchtable VALUES (1)")) return WriteResult::Failed("");
         return WriteResult::Written(1);
       },
       [](SqlDatabase& db) { return ReadingsOf(db, "o'clock"); }, false, "nosuchtable"},
      {"the save gives its own reason",
       [](SqlDatabase& db) {
         AddReading(db, "o'clock");
         // The step's own reason must reach the result's error, and the row inserted just before
         // must still be undone.
         return WriteResult::Failed("the word is already there");
       },
       [](SqlDatabase&) { return 0; }, false, "already there"},
      {"a row is not read back", [](SqlDatabase& db) { return AddReading(db, "o'clock"); },
       [](SqlDatabase&) { return 0; }, false, "1 rows were written but 0 read back"},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case, so rows left by an earlier case cannot change a count.
    FixtureDictionary fixture("writer", {});
    DictionaryWriter writer(fixture.dictionary());
    const WriteResult result = DictionaryWriterTestAccess::Save(writer, c.write, c.readBack);
    EXPECT_EQ(result.ok, c.ok) << c.name;
    // A failed save reports no rows even when its step claimed some: in the last case the step
    // claims 1 and the read-back finds 0, so the result carries 0 and the error names both
    // numbers.
    EXPECT_EQ(result.rowsWritten, c.ok ? 2 : 0) << c.name;
    // With an empty errorContains, find returns 0 and the check passes, which is how the
    // successful case asks for no particular error.
    EXPECT_NE(result.error.find(c.errorContains), std::string::npos) << c.name << ": " << result.error;

    // Another connection sees the committed rows and nothing of a failed save.
    auto other = fixture.dictionary().OpenOwnConnection();
    ASSERT_TRUE(other) << c.name;
    // Two rows after the commit, and none after each failure, even though every failing step
    // inserted one row first.
    EXPECT_EQ(ReadingsOf(*other, "o'clock"), c.ok ? 2 : 0) << c.name;

    // The connection is out of the transaction: the next save commits for everyone.
    const WriteResult next = DictionaryWriterTestAccess::Save(
        writer, [](SqlDatabase& db) { return AddReading(db, "next"); },
        [](SqlDatabase& db) { return ReadingsOf(db, "next"); });
    EXPECT_TRUE(next.ok) << c.name << ": " << next.error;
    // The other connection seeing the row shows the writer committed it, rather than leaving it
    // inside a transaction still open from the case before.
    EXPECT_EQ(ReadingsOf(*other, "next"), 1) << c.name;
  }
}

TEST(DictionaryWriter, ADictionaryThatIsNotOpenTakesNoSave) {
  Dictionary closed(testing::TestTmpDir("writer-closed"));
  DictionaryWriter writer(closed);
  // Records whether the write step ran; the closed dictionary must refuse before calling it.
  bool ran = false;
  const WriteResult result = DictionaryWriterTestAccess::Save(
      writer,
      [&](SqlDatabase&) {
        ran = true;
        return WriteResult::Written(1);
      },
      [](SqlDatabase&) { return 1; });
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(ran);
  EXPECT_EQ(result.error, "the dictionary is not open");
}

// A save that reads before it writes, as most saves do.
WriteResult ReadThenAdd(SqlDatabase& db, const std::string& eword) {
  // The read comes before the write on the same connection, so the busy test below exercises a
  // save that reads first and only then asks to write.
  if (ReadingsOf(db, eword) < 0) return WriteResult::Failed("");
  return AddReading(db, eword);
}

TEST(DictionaryWriter, ASaveWaitsForAnotherProgramsWriteThenSaysPlainlyThatItIsBusy) {
  FixtureDictionary fixture("writer-busy", {});
  auto other = fixture.dictionary().OpenOwnConnection();
  ASSERT_TRUE(other);
  DictionaryWriter writer(fixture.dictionary());
  const auto save = [&](const std::string& eword) {
    return DictionaryWriterTestAccess::Save(
        writer, [&](SqlDatabase& db) { return ReadThenAdd(db, eword); },
        [&](SqlDatabase& db) { return ReadingsOf(db, eword); });
  };

  // Another writer that finishes within the busy timeout is waited for.
  ASSERT_TRUE(other->Execute("BEGIN IMMEDIATE"));
  ASSERT_TRUE(AddReading(*other, "theirs").ok);
  std::thread finisher([&] {
    // Commits after 300 ms while the save below is waiting; the save succeeds only because its
    // wait outlasts that.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other->Execute("COMMIT");
  });
  const WriteResult waited = save("mine");
  finisher.join();
  EXPECT_TRUE(waited.ok) << waited.error;
  EXPECT_EQ(ReadingsOf(*other, "mine"), 1);
  EXPECT_EQ(ReadingsOf(*other, "theirs"), 1);

  // One that outlasts it: refused in the user's words, with no statement in them.
  ASSERT_TRUE(other->Execute("BEGIN IMMEDIATE"));
  // Cutting the timeout on the dictionary's connection to 100 ms, while the other transaction
  // stays open with nothing to end it, makes the save give up.
  fixture.dictionary().DictDb->SetBusyTimeout(100);
  const WriteResult refused = save("again");
  EXPECT_FALSE(refused.ok);
  // The whole message is pinned, so it carries no SQL text or database error text.
  EXPECT_EQ(refused.error, "The dictionary is busy in another program. Try again in a moment.");
  ASSERT_TRUE(other->Execute("ROLLBACK"));
  // Once the other transaction has ended, the refused save has left no row behind.
  EXPECT_EQ(ReadingsOf(*other, "again"), 0);

  // Free again: the next save goes through.
  EXPECT_TRUE(save("again").ok);
}

TEST(DictionaryWriter, AFailedStatementIsReportedWithoutItsText) {
  FixtureDictionary fixture("writer-no-sql", {});
  DictionaryWriter writer(fixture.dictionary());
  const WriteResult result = DictionaryWriterTestAccess::Save(
      writer,
      [](SqlDatabase& db) {
        if (!db.Execute("INSERT INTO appint (eword, tword, nosuchcolumn) VALUES ('a', 'b', 1)"))
          return WriteResult::Failed("");
        return WriteResult::Written(1);
      },
      [](SqlDatabase&) { return 1; });
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("nosuchcolumn"), std::string::npos) << result.error;
  // The error names the rejected column but must not contain the statement that was run.
  EXPECT_EQ(result.error.find("INSERT"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace orunel
