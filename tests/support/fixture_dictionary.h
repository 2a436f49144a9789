#pragma once
// Builds a small dictionary for a test from TSV text, through the same compiler as dict.dat.
//
//   FixtureDictionary fixture("clause_lookup", {
//       {"word", "eword\ttword\tvid\tnid\tevid\tpid\toid\ttense\taltword\twordid\n"
//                "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t7\n"}});
//   orunel::Dictionary& dictionary = fixture.dictionary();   // already opened
//
// Rows of the word, user and ambigue tables are easier to read written with WordRows
// (support/word_rows.h), which names the columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "dictionary/dictionary_db.h"
#include "dictionary_compiler.h"
#include "platform/sql_database.h"
#include "support/test_folder.h"
#include "tamil/tam_literal.h"

namespace orunel::testing {

class FixtureDictionary {
 public:
  // tables: table name -> TSV text with header row. The folder is unique per name.
  FixtureDictionary(const std::string& name, const std::map<std::string, std::string>& tables)
      : folder_(TestTmpDir("dict-" + name)), dictionary_(folder_ / "program") {
    const auto sources = folder_ / "sources";
    std::filesystem::create_directories(sources);
    std::filesystem::create_directories(folder_ / "program");
    for (const auto& [table, text] : tables)
      std::ofstream(sources / (table + ".tsv"), std::ios::binary) << text;
    const CompileResult result =
        CompileDictionary(sources, dictionary_.DictionaryFile(), WordTable::Optional);
    for (const auto& error : result.errors) ADD_FAILURE() << "fixture dictionary: " << error;
    dictionary_.OpenDictionary();
  }

  Dictionary& dictionary() { return dictionary_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  Dictionary dictionary_;
};

// The header row of the word, ambigue and user tables.
inline constexpr const char* kWordHeader = "eword\ttword\tvid\tnid\tevid\tpid\toid\ttense\taltword\twordid\n";
inline constexpr const char* kAmbigueHeader =
    "eword\ttword\tvid\tnid\tevid\tpid\toid\ttense\taltword\ttsno\n";

}  // namespace orunel::testing
