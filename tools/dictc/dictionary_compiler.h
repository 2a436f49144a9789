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

// Reads <table>.tsv from sources for every table (a missing file leaves its table empty) and
// writes the database to output, replacing it only when everything compiled.
CompileResult CompileDictionary(const std::filesystem::path& sources, const std::filesystem::path& output);
// Compiles one TSV file into the verbvis.mdb side database.
CompileResult CompileVerbList(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace orunel
