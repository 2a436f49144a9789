#pragma once
// Compiles the readable dictionary sources (one UTF-8 TSV file per table) into a database file.
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/dictionary_schema.h"

namespace orunel {

struct CompileResult {
  bool ok = true;
  std::vector<std::string> errors;  // "file:line: reason"
  size_t rows = 0;
};

// True for the text columns that hold Tamil: written in Unicode Tamil, stored as TAM text.
bool IsTamilColumn(const std::string& table, const std::string& column);

// The table without which a dictionary translates nothing: its source must exist and hold rows.
inline constexpr const char* kRequiredDictionaryTable = "word";

// Reads <table>.tsv from sources for every table (a missing file leaves its table empty, but for
// the required word table) and writes the database to output, replacing it only when everything
// compiled and was written; a failed step leaves the old output and no temporary file.
// Tests build small dictionaries from a few tables on purpose and may leave the word table out.
enum class WordTable { Required, Optional };
CompileResult CompileDictionary(const std::filesystem::path& sources, const std::filesystem::path& output,
                                WordTable words = WordTable::Required);
// Compiles one TSV file (which must exist and hold rows) into the verbvis.mdb side database.
CompileResult CompileVerbList(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace orunel
