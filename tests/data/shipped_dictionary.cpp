#include "shipped_dictionary.h"

#include <fstream>

#include "dictionary_compiler.h"

namespace orunel::testing {

std::vector<std::vector<std::string>> ReadTsvRows(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
      cells.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    cells.push_back(line.substr(start));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void ShippedDictionaryTest::SetUp() {
  const auto folder = TestTmpDir("shipped");
  const CompileResult result =
      CompileDictionary(SourceDir() / "data" / "dictionary", folder / kDictionaryFileName);
  for (const auto& error : result.errors) ADD_FAILURE() << "data/dictionary: " << error;
  ASSERT_TRUE(result.ok);
  dictionary_.emplace(folder);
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
