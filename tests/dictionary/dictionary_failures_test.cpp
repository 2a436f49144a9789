// The dictionary says what happened to it: damage that a lookup meets is reported as damage (never
// as a word that is not there), another program's lock as busy, and the file is shipped and kept
// in WAL mode.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "dictionary/dictionary_writer.h"
#include "dictionary/meaning_change.h"
#include "dictionary/noun_save.h"
#include "dictionary/phrase_save.h"
#include "dictionary/word_lookups.h"
#include "platform/settings_store.h"
#include "support/damaged_page.h"
#include "support/fixture_dictionary.h"
#include "support/test_folder.h"

namespace orunel {
namespace {

using testing::FileBytes;
using testing::FixtureDictionary;
using testing::kWordHeader;
using testing::ManyWords;

// The file header's read and write versions: 2 and 2 for WAL, 1 and 1 for a rollback journal.
bool InWalMode(const std::filesystem::path& file) {
  const std::string header = FileBytes(file).substr(0, 20);
  return header.size() == 20 && header[18] == 2 && header[19] == 2;
}

// Opens the dictionary once cleanly, so that its checks are remembered in memo, then damages the
// index the lookups by English word go through with the file's time kept: the file counts as the
// version checked before, and the next start does not read it whole.
void OpenCleanlyThenDamageTheWordIndex(Dictionary& dictionary, MemorySettingsStore& memo) {
  dictionary.RememberChecksIn(memo, "orunel");
  dictionary.DictDb.reset();
  dictionary.DictOpened = 0;
  dictionary.OpenDictionary();
  ASSERT_EQ(dictionary.DictOpened, -1) << dictionary.LastOpenError();
  dictionary.DictDb.reset();
  dictionary.DictOpened = 0;
  testing::DamageIndexRoot(dictionary.DictionaryFile(), "word_eword");
  dictionary.OpenDictionary();
  ASSERT_EQ(dictionary.DictOpened, -1) << dictionary.LastOpenError();
}

TEST(DictionaryFailures, DamageALookupMeetsIsReportedAsDamageNamingTheFile) {
  FixtureDictionary fixture("damaged-index", {{"word", ManyWords()}});
  Dictionary& dictionary = fixture.dictionary();
  MemorySettingsStore memo;
  ASSERT_NO_FATAL_FAILURE(OpenCleanlyThenDamageTheWordIndex(dictionary, memo));
  EXPECT_EQ(dictionary.ReadFailureMessage(), "");

  EXPECT_FALSE(FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, "word7"));
  EXPECT_EQ(dictionary.ReadFailureMessage(),
            "The dictionary file " + dictionary.DictionaryFile().string() + " is damaged.");
  EXPECT_EQ(memo.GetSetting("orunel", "Dictionary", "Checked version", ""), "")
      << "the next start reads the file whole";
  dictionary.ClearReadFailure();
  EXPECT_EQ(dictionary.ReadFailureMessage(), "");

  dictionary.DictDb.reset();
  dictionary.DictOpened = 0;
  dictionary.OpenDictionary();
  EXPECT_EQ(dictionary.DictOpened, 0);
  EXPECT_EQ(dictionary.LastOpenError(), dictionary.DamagedMessage());
}

// The forms write through connections of their own. A save that meets a page damaged after a clean
// start names the file and says it is damaged, in place of SQLite's own words, whichever of its
// lookups or statements met the damage; no row changes.
TEST(DictionaryFailures, ASaveThatMeetsDamageNamesTheDamagedFile) {
  FixtureDictionary fixture("damaged-save", {{"word", ManyWords()}});
  Dictionary& dictionary = fixture.dictionary();
  MemorySettingsStore memo;
  ASSERT_NO_FATAL_FAILURE(OpenCleanlyThenDamageTheWordIndex(dictionary, memo));

  const std::string damaged = "The dictionary file " + dictionary.DictionaryFile().string() + " is damaged.";
  const std::string tword = "\xE8\xA3";
  const std::pair<const char*, std::function<WriteResult(SqlDatabase&)>> saves[] = {
      {"new noun",
       [&](SqlDatabase& db) {
         return SaveNewNoun(db, {"word7", "", tword, {}});
       }},
      {"further meaning",
       [&](SqlDatabase& db) {
         return SaveNounSense(db, "word7", {"word7", "", tword, {}});
       }},
      {"meaning change", [&](SqlDatabase& db) { return ChangeMeaning(db, "word7", tword); }},
  };
  for (const auto& [name, save] : saves) {
    SCOPED_TRACE(name);
    std::string why;
    std::unique_ptr<SqlDatabase> db = dictionary.OpenOwnConnection(&why);
    ASSERT_TRUE(db) << why;
    const WriteResult result = save(*db);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, damaged);
  }
}

TEST(DictionaryFailures, TheCompilerShipsTheFileInWalModeAndOpeningKeepsIt) {
  FixtureDictionary fixture("wal",
                            {{"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"}});
  Dictionary& dictionary = fixture.dictionary();
  dictionary.DictDb.reset();
  const auto file = dictionary.DictionaryFile();
  EXPECT_TRUE(InWalMode(file));
  for (const char* beside : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(std::filesystem::exists(file.string() + beside)) << beside;
  dictionary.DictOpened = 0;
  dictionary.OpenDictionary();
  ASSERT_EQ(dictionary.DictOpened, -1);
  EXPECT_EQ(dictionary.DictDb->Scalar("PRAGMA journal_mode").AsText(), "wal");
  dictionary.DictDb.reset();
  EXPECT_TRUE(InWalMode(file));
}

// Another program's connection, which knows nothing of WAL.
struct OtherProgram {
  explicit OtherProgram(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  }
  ~OtherProgram() { sqlite3_close(db); }
  bool Run(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  sqlite3* db = nullptr;
};

TEST(DictionaryFailures, ARollbackFileUnderAnotherProgramsWriteIsBusyNeverReadAroundTheLock) {
  for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
    FixtureDictionary fixture(
        "busy", {{"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"}});
    Dictionary& dictionary = fixture.dictionary();
    dictionary.DictDb.reset();
    dictionary.DictOpened = 0;
    const auto file = dictionary.DictionaryFile();
    OtherProgram other(file);
    ASSERT_TRUE(other.Run("PRAGMA journal_mode=DELETE"));
    ASSERT_TRUE(other.Run(lock));
    ASSERT_TRUE(other.Run("UPDATE word SET nid = 6"));

    dictionary.SetBusyTimeout(50);
    dictionary.OpenDictionary();
    EXPECT_EQ(dictionary.DictOpened, 0) << lock;
    EXPECT_FALSE(dictionary.DictDb) << lock;
    EXPECT_EQ(dictionary.LastOpenError(), dictionary.BusyMessage()) << lock;
    EXPECT_NE(dictionary.BusyMessage().find(file.string() + " is busy: another program is changing it"),
              std::string::npos);
    std::string why;
    EXPECT_FALSE(dictionary.OpenOwnConnection(&why)) << lock;
    EXPECT_EQ(why, dictionary.BusyMessage()) << lock;

    // Once the other program is done, the dictionary opens and is kept in WAL mode from then on.
    ASSERT_TRUE(other.Run("COMMIT"));
    ASSERT_TRUE(dictionary.EnsureOpen()) << dictionary.LastOpenError();
    EXPECT_EQ(dictionary.DictDb->Scalar("SELECT nid FROM word").AsInt(), 6) << lock;
    EXPECT_EQ(dictionary.DictDb->Scalar("PRAGMA journal_mode").AsText(), "wal") << lock;
  }
}

TEST(DictionaryFailures, InWalModeAnotherProgramsWriteKeepsNoReaderWaitingAndASaveSaysBusy) {
  FixtureDictionary fixture("busy-wal",
                            {{"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"}});
  Dictionary& dictionary = fixture.dictionary();
  dictionary.DictDb.reset();
  dictionary.DictOpened = 0;
  OtherProgram other(dictionary.DictionaryFile());
  ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
  ASSERT_TRUE(other.Run("UPDATE word SET nid = 6"));

  dictionary.SetBusyTimeout(50);
  dictionary.OpenDictionary();
  ASSERT_EQ(dictionary.DictOpened, -1) << dictionary.LastOpenError();
  EXPECT_FALSE(dictionary.ReadOnly());
  EXPECT_EQ(dictionary.DictDb->Scalar("SELECT nid FROM word").AsInt(), 5) << "what was committed";
  auto form = dictionary.OpenOwnConnection();
  ASSERT_TRUE(form);
  form->SetBusyTimeout(50);
  const WriteResult saved = SaveNewNoun(*form, {"girl", "", "{g}", {6, 0, 0}});
  EXPECT_FALSE(saved.ok);
  EXPECT_NE(saved.error.find("busy"), std::string::npos) << saved.error;
  EXPECT_EQ(saved.error.find("disk"), std::string::npos) << saved.error;
  ASSERT_TRUE(other.Run("ROLLBACK"));
  EXPECT_EQ(form->Scalar("SELECT count(*) FROM word").AsInt(), 1);
}

}  // namespace
}  // namespace orunel
