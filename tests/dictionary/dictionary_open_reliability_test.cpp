// Opening the dictionary: a read-only file works without being written; a file of another shape
// is refused with a reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>

#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::FixtureDictionary;
using testing::kWordHeader;

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs check in a child process that cannot write the folder (as nobody when the tests run as
// root, for whom file modes do not count); true when check returned true.
bool RunWithoutWriteAccess(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DictionaryOpenReliability, AReadOnlyDictionaryTranslatesAndIsNotWritten) {
  FixtureDictionary fixture("read-only-source",
                            {{"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"}});
  const auto folder = testing::TestTmpDir("read-only") / "program";
  std::filesystem::create_directories(folder);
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
    if (dictionary.DictDb->Scalar("select nid from word where altword = ?", {"BOYS"}).AsInt() != 5)
      return false;
    auto own = dictionary.OpenOwnConnection();
    if (!own || !own->IsReadOnly() || own->Execute("delete from word")) return false;
    return dictionary.ReadOnlyMessage().find((folder / kDictionaryFileName).string()) != std::string::npos;
  });
  chmod(folder.c_str(), 0755);
  chmod((folder / kDictionaryFileName).c_str(), 0644);
  EXPECT_TRUE(worked);
  EXPECT_EQ(FileBytes(folder / kDictionaryFileName), before) << "opening wrote to the file";
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename(), kDictionaryFileName) << "left beside it: " << entry.path();
}

TEST(DictionaryOpenReliability, AFileOfAnotherShapeIsRefusedNamingWhatIsWrong) {
  struct Case {
    const char* change;
    const char* problem;
  };
  const Case cases[] = {
      {"drop table phrase", "table phrase is missing"},
      {"alter table word drop column tense", "table word has no column tense"},
      {"alter table verb rename column tword to tamil", "table verb has no column tword"},
      {"update word set nid = 'five'", "table word holds text in the number column nid"},
  };
  int n = 0;
  for (const auto& c : cases) {
    FixtureDictionary fixture(
        "shape" + std::to_string(n++),
        {{"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"}});
    Dictionary& dictionary = fixture.dictionary();
    ASSERT_EQ(dictionary.DictOpened, -1);
    ASSERT_TRUE(dictionary.DictDb->Execute(c.change)) << dictionary.DictDb->LastError();
    dictionary.DictDb.reset();
    dictionary.DictOpened = 0;
    dictionary.OpenDictionary();
    EXPECT_EQ(dictionary.DictOpened, 0) << c.change;
    EXPECT_FALSE(dictionary.DictDb) << c.change;
    EXPECT_NE(dictionary.LastOpenError().find(c.problem), std::string::npos) << dictionary.LastOpenError();
  }
}

}  // namespace
}  // namespace orunel
