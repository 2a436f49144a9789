// The compiler never replaces a good dictionary with a broken or empty one, and says why.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "dictionary_compiler.h"
#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::kWordHeader;
using testing::TestTmpDir;

// One valid word row with ten cells to match kWordHeader and wordid 1.
constexpr const char* kOneRow = "a\tஒரு\t0\t0\t0\t0\t0\t0\t\t1\n";

// Gives 0 when the file cannot be opened read-only, so a missing dictionary counts as holding no
// rows.
size_t WordRows(const std::filesystem::path& file) {
  auto db = SqlDatabase::Open(file, SqlDatabase::OpenMode::ReadOnly);
  return db ? static_cast<size_t>(db->Scalar("select count(*) from word").AsInt()) : 0;
}

// Any entry whose path contains ".building" counts as a file left behind by an unfinished compile.
bool HasBuildFiles(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().string().find(".building") != std::string::npos) return true;
  return false;
}

// The compile runs in a child process whose files may grow to limitBytes at most, as on a full
// disk; the child's exit code is 0 when the compile reported success.
int CompileUnderFileSizeLimit(const std::filesystem::path& sources, const std::filesystem::path& output,
                              rlim_t limitBytes) {
  // The file-size limit is set only in the child process. The child leaves through _exit, so the
  // parent's static destructors and exit handlers do not run in it.
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of killing
    const rlimit limit{limitBytes, limitBytes};
    // Soft and hard limits are both set to limitBytes, so the child cannot raise them.
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(CompileDictionary(sources, output).ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Gives -1 when the child did not exit normally, for example when a signal ended it.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DictionaryCompilerReliability, AFullDiskKeepsTheOldDictionaryAndRemovesTheTemporaryFile) {
  const auto folder = TestTmpDir("full-disk");
  std::ofstream(folder / "word.tsv", std::ios::binary) << kWordHeader << kOneRow;
  ASSERT_TRUE(CompileDictionary(folder, folder / "dict.dat").ok);
  {
    std::ofstream big(folder / "word.tsv", std::ios::binary);
    big << kWordHeader;
    for (int i = 0; i < 5000; ++i)
      big << "word" << i << "\tஒரு சொல் ஒரு சொல்\t0\t8\t0\t0\t0\t0\twords" << i << "\t" << i << "\n";
  }
  // Under a 200 KiB limit the 5000-row compile must not report success. The one-row dictionary
  // from before must still be in place, with no .building file left behind.
  EXPECT_NE(CompileUnderFileSizeLimit(folder, folder / "dict.dat", 200 * 1024), 0);
  EXPECT_EQ(WordRows(folder / "dict.dat"), 1u);
  EXPECT_FALSE(HasBuildFiles(folder));
}

TEST(DictionaryCompilerReliability, MissingOrEmptySourcesAreErrorsNamingTheFile) {
  struct Case {
    const char* name;
    std::optional<std::string> wordFile;  // nothing: no word.tsv at all
    std::string error;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "word.tsv: cannot read the file"},
      {"empty", "", "word.tsv: holds no rows"},
      {"header-only", std::string(kWordHeader), "word.tsv: holds no rows"},
      {"comments", "# nothing yet\n\n", "word.tsv: holds no rows"},
      {"bom", "\xEF\xBB\xBF" + std::string(kWordHeader) + kOneRow,
       "word.tsv:1: the file starts with a UTF-8 byte-order mark"},
      {"nul", std::string(kWordHeader) + std::string("a\t") + '\0' + "\t0\t0\t0\t0\t0\t0\t\t1\n",
       "word.tsv:2: NUL byte"},
      {"long", std::string(kWordHeader) + std::string(5000, 'a') + "\tஒரு\t0\t0\t0\t0\t0\t0\t\t1\n",
       "word.tsv:2: cell longer than 4096 bytes"},
      // The program would refuse the row where it reads it: the compiler refuses it first.
      {"control byte in Tamil", std::string(kWordHeader) + "a\tஒ\x01ரு\t0\t0\t0\t0\t0\t0\t\t1\n",
       "word.tsv:2: column tword: its Tamil holds the byte 01"},
  };
  for (const auto& c : cases) {
    const auto folder = TestTmpDir(std::string("sources-") + c.name);
    // A plain-text dict.dat stands for an earlier output. After each failure its first line must
    // be unchanged, so the file was never replaced.
    std::ofstream(folder / "dict.dat") << "the old file";
    if (c.wordFile) std::ofstream(folder / "word.tsv", std::ios::binary) << *c.wordFile;
    const CompileResult result = CompileDictionary(folder, folder / "dict.dat");
    EXPECT_FALSE(result.ok) << c.name;
    ASSERT_FALSE(result.errors.empty()) << c.name;
    EXPECT_NE(result.errors[0].find(c.error), std::string::npos) << c.name << ": " << result.errors[0];
    std::string old;
    std::getline(std::ifstream(folder / "dict.dat"), old);
    EXPECT_EQ(old, "the old file") << c.name;
    EXPECT_FALSE(HasBuildFiles(folder)) << c.name;
  }
}

TEST(DictionaryCompilerReliability, AMissingFolderOrVerbListIsAnError) {
  const auto folder = TestTmpDir("no-folder");
  // A missing source folder is named in the error, and no dict.dat is created.
  const CompileResult noFolder = CompileDictionary(folder / "nowhere", folder / "dict.dat");
  EXPECT_FALSE(noFolder.ok);
  ASSERT_FALSE(noFolder.errors.empty());
  EXPECT_NE(noFolder.errors[0].find("nowhere"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "dict.dat"));

  // A missing verball.tsv is named in the error, and no verbvis.mdb is created.
  const CompileResult noVerbs = CompileVerbList(folder / "verball.tsv", folder / "verbvis.mdb");
  EXPECT_FALSE(noVerbs.ok);
  ASSERT_FALSE(noVerbs.errors.empty());
  EXPECT_NE(noVerbs.errors[0].find("verball.tsv"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "verbvis.mdb"));
}

}  // namespace
}  // namespace orunel
