// Opening the dictionary: a read-only file works without being written; a file of another shape
// is refused with a reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>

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

// Runs check in a child process that cannot write the folder (as nobody when the tests run as
// root, for whom file modes do not count); true when check returned true.
bool RunWithoutWriteAccess(const std::function<bool()>& check) {
  // The child ends with _exit so that gtest's exit handlers and static destructors do not run
  // twice. Exit code 2 means privileges could not be dropped, and the parent counts that as a
  // failure.
  const pid_t child = fork();
  if (child == 0) {
    // The group is changed before the user because a process that is no longer root may not change
    // its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal does not exit normally, so it counts as a failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The copy's file is set to 0444 and its folder to 0555, so no -wal, -shm or journal file can be
// created beside it. The child must open the dictionary read-only, read a row, get an own
// connection that refuses a delete, and receive a read-only message that names the file.
TEST(DictionaryOpenReliability, AReadOnlyDictionaryTranslatesAndIsNotWritten) {
  FixtureDictionary fixture("read-only-source",
                            {{"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"}});
  const auto folder = testing::TestTmpDir("read-only") / "program";
  std::filesystem::create_directories(folder);
  // Closing the last connection folds the -wal file into dict.dat, so the copy holds every row
  // without its -wal file.
  fixture.dictionary().DictDb.reset();
  std::filesystem::copy_file(fixture.dictionary().DictionaryFile(), folder / kDictionaryFileName);
  const std::string before = FileBytes(folder / kDictionaryFileName);
  chmod((folder / kDictionaryFileName).c_str(), 0444);
  chmod(folder.c_str(), 0555);

  const bool worked = RunWithoutWriteAccess([&] {
    Dictionary dictionary(folder);
    dictionary.OpenDictionary();
    if (dictionary.DictOpened != -1 || !dictionary.ReadOnly()) {
      std::cerr << "not opened read-only: " << dictionary.LastOpenError() << "\n";
      return false;
    }
    // BOYS matches the altword boys only because English is compared without regard to case.
    if (dictionary.DictDb->Scalar("select nid from word where altword = ?", {"BOYS"}).AsInt() != 5)
      return false;
    auto own = dictionary.OpenOwnConnection();
    // Execute returning true would mean the delete went through on a connection that should refuse
    // it.
    if (!own || !own->IsReadOnly() || own->Execute("delete from word")) return false;
    return dictionary.ReadOnlyMessage().find((folder / kDictionaryFileName).string()) != std::string::npos;
  });
  // The modes are restored before any expectation, so a failure still leaves a folder that can be
  // compared and removed.
  chmod(folder.c_str(), 0755);
  chmod((folder / kDictionaryFileName).c_str(), 0644);
  EXPECT_TRUE(worked);
  EXPECT_EQ(FileBytes(folder / kDictionaryFileName), before) << "opening wrote to the file";
  // Any file other than the dictionary in the folder would mean opening created something beside
  // it.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename(), kDictionaryFileName) << "left beside it: " << entry.path();
}

// In each case a fresh fixture is changed through its own connection, then closed and reopened.
// Opening must fail with DictOpened 0 and no DictDb, and the error must contain the case's problem
// text. n gives every fixture its own folder.
TEST(DictionaryOpenReliability, AFileOfAnotherShapeIsRefusedNamingWhatIsWrong) {
  struct Case {
    std::vector<std::string> change;
    const char* problem;
  };
  const Case cases[] = {
      // A trigger could change rows behind a save's back; a view would not hold the saved rows.
      {{"CREATE TRIGGER wipe AFTER INSERT ON word BEGIN DELETE FROM verb; END"}, "it holds the trigger wipe"},
      {{"ALTER TABLE phrase RENAME TO phrase_rows", "CREATE VIEW phrase AS SELECT * FROM phrase_rows"},
       "table phrase is a view"},
      {{"drop table phrase"}, "table phrase is missing"},
      {{"alter table word drop column tense"}, "table word has no column tense"},
      {{"alter table verb rename column tword to tamil"}, "table verb has no column tword"},
      {{"update word set nid = 'five'"}, "table word holds text in the number column nid"},
  };
  int n = 0;
  for (const auto& c : cases) {
    FixtureDictionary fixture(
        "shape" + std::to_string(n++),
        {{"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"}});
    Dictionary& dictionary = fixture.dictionary();
    ASSERT_EQ(dictionary.DictOpened, -1);
    for (const std::string& statement : c.change)
      ASSERT_TRUE(dictionary.DictDb->Execute(statement)) << dictionary.DictDb->LastError();
    dictionary.DictDb.reset();
    dictionary.DictOpened = 0;
    dictionary.OpenDictionary();
    EXPECT_EQ(dictionary.DictOpened, 0) << c.problem;
    EXPECT_FALSE(dictionary.DictDb) << c.problem;
    EXPECT_NE(dictionary.LastOpenError().find(c.problem), std::string::npos) << dictionary.LastOpenError();
  }
}

// The first page, which holds the schema, is left intact, so the file still opens and the damage
// only shows when rows are read. With 4096-byte steps, the first write covers bytes 4196 to 7195.
// The loop stops before a partial last page.
TEST(DictionaryOpenReliability, ADamagedFileIsRefusedNamingIt) {
  FixtureDictionary fixture("damaged", {{"word", ManyWords()}});
  Dictionary& dictionary = fixture.dictionary();
  ASSERT_EQ(dictionary.DictOpened, -1);
  dictionary.DictDb.reset();
  dictionary.DictOpened = 0;
  const auto file = dictionary.DictionaryFile();
  const auto size = std::filesystem::file_size(file);
  // More than 16 steps of 4096 bytes guarantees that the damage spans many pages.
  ASSERT_GT(size, 16 * 4096u);
  {
    // Every page but the first (the schema) overwritten from its middle on.
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    for (std::uintmax_t page = 4096; page + 4096 <= size; page += 4096) {
      bytes.seekp(static_cast<std::streamoff>(page + 100));
      bytes << std::string(3000, '\x5a');
    }
  }
  MemorySettingsStore memo;
  // The memo is attached before opening, so a clean result would be stored; the expectation below
  // proves that a damaged file is not stored.
  dictionary.RememberChecksIn(memo, "orunel");
  dictionary.OpenDictionary();
  EXPECT_EQ(dictionary.DictOpened, 0);
  EXPECT_EQ(dictionary.LastOpenError(), "The dictionary file " + file.string() + " is damaged.");
  EXPECT_EQ(memo.GetSetting("orunel", "Dictionary", "Checked version", ""), "")
      << "a damaged file is not remembered";
}

// The first open of a clean file stores a non-empty Checked version, and a second open leaves it
// unchanged. A file whose size and time match that version is not read whole again, so bad rows
// slip past. Moving the time forward makes the file count as changed, and the full read then finds
// the bad rows.
TEST(DictionaryOpenReliability, AnUnchangedFileIsNotReadWholeAgain) {
  FixtureDictionary fixture("checked-once", {{"word", ManyWords()}});
  Dictionary& dictionary = fixture.dictionary();
  const auto reopen = [&] {
    dictionary.DictDb.reset();
    dictionary.DictOpened = 0;
    dictionary.OpenDictionary();
  };
  MemorySettingsStore memo;
  dictionary.RememberChecksIn(memo, "orunel");
  reopen();
  ASSERT_EQ(dictionary.DictOpened, -1) << dictionary.LastOpenError();
  const std::string version = memo.GetSetting("orunel", "Dictionary", "Checked version", "");
  EXPECT_FALSE(version.empty());
  reopen();
  EXPECT_EQ(memo.GetSetting("orunel", "Dictionary", "Checked version", ""), version)
      << "reopening changed nothing";

  // Text put into a number column behind the program's back, with the file's size and time kept:
  // the file counts as the version checked, so its rows are not read (the schema still is).
  const auto file = dictionary.DictionaryFile();
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);
  // The word7 row is assumed to exist, because the last reopen below expects the text to be found
  // in nid.
  ASSERT_TRUE(dictionary.DictDb->Execute("update word set nid = 'five' where eword = 'word7'"));
  dictionary.DictDb.reset();
  // Restoring both the access and modification times, with the size checked unchanged, makes the
  // file look like the version already checked.
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  ASSERT_EQ(std::filesystem::file_size(file), static_cast<std::uintmax_t>(before.st_size));
  reopen();
  EXPECT_EQ(dictionary.DictOpened, -1) << dictionary.LastOpenError();

  // A changed file is read whole again.
  dictionary.DictDb.reset();
  // The modification time moves 5 seconds later with zero nanoseconds, so it can no longer match
  // the stored version.
  const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 5, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
  reopen();
  EXPECT_EQ(dictionary.DictOpened, 0);
  EXPECT_NE(dictionary.LastOpenError().find("holds text in the number column nid"), std::string::npos)
      << dictionary.LastOpenError();
}

// Runs check in a child process that cannot make any file larger than a few bytes, as on a full
// disk; true when check returned true.
bool RunOnAFullDisk(const std::function<bool()>& check) {
  // Exit code 2 means the limit could not be set, and it counts as a failure.
  const pid_t child = fork();
  if (child == 0) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // child.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DictionaryOpenReliability, OnAFullDiskTheDictionaryIsStillReadAndWritersAreRefused) {
  FixtureDictionary fixture("full-disk",
                            {{"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"}});
  const auto folder = fixture.dictionary().ProgramFolder();
  fixture.dictionary().DictDb.reset();  // the last connection: its -wal and -shm files go
  // No -shm file is left, so anything the child creates is held to 16 bytes. Opening must still
  // succeed for reading while reporting that the dictionary is read-only.
  ASSERT_FALSE(std::filesystem::exists(folder / "dict.dat-shm"));

  const bool worked = RunOnAFullDisk([&] {
    Dictionary dictionary(folder);
    dictionary.OpenDictionary();
    if (dictionary.DictOpened != -1) {
      std::cerr << "not opened: " << dictionary.LastOpenError() << "\n";
      return false;
    }
    if (dictionary.DictDb->Scalar("select nid from word where altword = ?", {"BOYS"}).AsInt() != 5)
      return false;
    auto own = dictionary.OpenOwnConnection();
    // A connection of its own must be able to read as well, not only the main one.
    if (!own || own->Scalar("select count(*) from word").AsInt() != 1) return false;
    // Writing is refused plainly, naming the file.
    if (!dictionary.ReadOnly()) return false;
    std::cerr << dictionary.ReadOnlyMessage() << "\n";
    return dictionary.ReadOnlyMessage().find("the disk may be full") != std::string::npos;
  });
  EXPECT_TRUE(worked);
}

// The update stays in dict.dat-wal while the source connection is open, and both files are copied
// in that state. The read-only folder stops the reader from creating -shm to use the -wal. Opening
// must fail and name both files with "not lost" rather than silently show the old nid of 5.
TEST(DictionaryOpenReliability, ChangesLeftInTheJournalOfAReadOnlyCopyAreReportedNotHidden) {
  FixtureDictionary fixture("journal-left",
                            {{"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"}});
  Dictionary& source = fixture.dictionary();
  // A word written and not yet copied into the file, as when the program is killed.
  ASSERT_TRUE(source.DictDb->Execute("update word set nid = 6"));
  const auto folder = testing::TestTmpDir("journal-left-copy") / "program";
  std::filesystem::create_directories(folder);
  for (const char* name : {"dict.dat", "dict.dat-wal"})
    std::filesystem::copy_file(source.ProgramFolder() / name, folder / name);
  // A non-empty -wal file shows that the update is really waiting there.
  ASSERT_GT(std::filesystem::file_size(folder / "dict.dat-wal"), 0u);
  chmod(folder.c_str(), 0555);

  const bool worked = RunWithoutWriteAccess([&] {
    Dictionary dictionary(folder);
    dictionary.OpenDictionary();
    const std::string& why = dictionary.LastOpenError();
    std::cerr << why << "\n";
    return dictionary.DictOpened == 0 && why.find((folder / "dict.dat-wal").string()) != std::string::npos &&
           why.find((folder / "dict.dat-shm").string()) != std::string::npos &&
           why.find("not lost") != std::string::npos;
  });
  // The folder's mode is restored so it can be removed whatever the result.
  chmod(folder.c_str(), 0755);
  EXPECT_TRUE(worked);
}

}  // namespace
}  // namespace orunel
