#include "shipped_dictionary.h"

#include <cstdlib>

#include "dictionary_compiler.h"
#include "source_rows.h"

namespace orunel::testing {

std::vector<std::vector<std::string>> ReadTsvRows(const std::filesystem::path& file) {
  return ReadSourceRows(file).value_or(std::vector<std::vector<std::string>>{});
}

namespace {

struct CompiledShipped {
  std::filesystem::path folder;
  CompileResult result;
};

// Compiling data/dictionary is the slow part of these tests, and none of them writes to it: one
// compile serves every test of the process. The folder is the process's own, since ctest runs the
// program's shards side by side.
const CompiledShipped& Shipped() {
  static const CompiledShipped shipped = [] {
    const char* shard = std::getenv("GTEST_SHARD_INDEX");
    const auto folder = std::filesystem::path(ORUNEL_TEST_TMP_DIR) / "ShippedDictionaryTest" /
                        (std::string("shipped-") + (shard ? shard : "all"));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return CompiledShipped{
        folder, CompileDictionary(SourceDir() / "data" / "dictionary", folder / kDictionaryFileName)};
  }();
  return shipped;
}

}  // namespace

void ShippedDictionaryTest::SetUp() {
  const CompiledShipped& shipped = Shipped();
  for (const auto& error : shipped.result.errors) ADD_FAILURE() << "data/dictionary: " << error;
  ASSERT_TRUE(shipped.result.ok);
  dictionary_.emplace(shipped.folder);
  dictionary_->OpenDictionary();
  ASSERT_EQ(dictionary_->DictOpened, -1) << dictionary_->LastOpenError();
}

Recordset ShippedDictionaryTest::FindWord(const std::string& english) {
  Recordset rows = db().OpenRecordset("select * from word where eword = ? order by rowid", {english});
  if (!rows.Eof()) return rows;
  return db().OpenRecordset("select * from word where altword = ? order by rowid", {english});
}

std::optional<long long> ShippedDictionaryTest::VerbWordId(const std::string& english) {
  Recordset rows =
      db().OpenRecordset("select wordid from word where eword = ? and vid > 0 order by rowid", {english});
  if (rows.Eof() || rows.Field(0).IsNull()) return std::nullopt;
  return rows.Field(0).AsInt();
}

}  // namespace orunel::testing
