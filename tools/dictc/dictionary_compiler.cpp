#include "dictionary_compiler.h"

#include <charconv>
#include <fstream>
#include <set>

#include "platform/cp1252_codec.h"
#include "platform/sql_database.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

const std::set<std::pair<std::string, std::string>>& TamilColumns() {
  static const std::set<std::pair<std::string, std::string>> columns{
      {"word", "tword"},    {"ambigue", "tword"},  {"user", "tword"},    {"verb", "tword"},
      {"verbold", "one"},   {"verbold", "two"},    {"verbold", "three"}, {"verbold", "four"},
      {"verbold", "five"},  {"verbold", "inf"},    {"appint", "tword"},  {"prewithtam", "tphrase"},
      {"verbnew", "tword"}, {"compverb", "tword"}, {"verball", "tword"}};
  return columns;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

bool ParseInteger(const std::string& text, long long& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseNumber(const std::string& text, double& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The stored value of one cell; an empty cell is Null.
bool CellValue(const TableSpec& table, const ColumnSpec& column, const std::string& cell, SqlValue& value,
               std::string& why) {
  if (cell.empty()) {
    value = SqlValue();
    return true;
  }
  switch (column.type) {
    case ColumnType::Integer: {
      long long number = 0;
      if (!ParseInteger(cell, number) || number < -32768 || number > 32767) {
        why = "column " + column.name + ": not a 16-bit whole number: " + cell;
        return false;
      }
      value = SqlValue(number);
      return true;
    }
    case ColumnType::Number: {
      long long whole = 0;
      double real = 0;
      if (ParseInteger(cell, whole)) {
        value = SqlValue(whole);
      } else if (ParseNumber(cell, real)) {
        value = SqlValue(real);
      } else {
        why = "column " + column.name + ": not a number: " + cell;
        return false;
      }
      return true;
    }
    case ColumnType::Text:
      break;
  }
  if (IsTamilColumn(table.name, column.name)) {
    std::string error;
    auto tamText = UnicodeToTam(cell, &error);
    if (!tamText) {
      why = "column " + column.name + ": " + error;
      return false;
    }
    value = SqlValue(*tamText);
    return true;
  }
  bool malformed = false;
  for (char32_t ch : DecodeUtf8(cell, &malformed)) {
    if (!UnicodeToCp1252(ch)) malformed = true;
  }
  if (malformed) {
    why = "column " + column.name + ": text outside Windows-1252: " + cell;
    return false;
  }
  value = SqlValue(Utf8ToCp1252(cell));
  return true;
}

std::string InsertSql(const TableSpec& table) {
  std::string sql = "INSERT INTO \"" + table.name + "\" VALUES (";
  for (size_t i = 0; i < table.columns.size(); ++i) sql += i ? ", ?" : "?";
  return sql + ")";
}

void LoadTable(SqlDatabase& db, const TableSpec& table, const std::filesystem::path& file,
               CompileResult& result) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return;  // a table without a source file stays empty
  const std::string name = file.filename().string();
  auto fail = [&](size_t line, const std::string& why) {
    result.ok = false;
    result.errors.push_back(name + ":" + std::to_string(line) + ": " + why);
  };
  std::string line;
  size_t lineNo = 0;
  bool headerSeen = false;
  const std::string insert = InsertSql(table);
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto cells = SplitTabs(line);
    if (!headerSeen) {
      headerSeen = true;
      std::vector<std::string> expected;
      for (const auto& column : table.columns) expected.push_back(column.name);
      if (cells != expected) {
        std::string want;
        for (const auto& n : expected) want += (want.empty() ? "" : " ") + n;
        fail(lineNo, "header must name the columns " + want);
        return;
      }
      continue;
    }
    if (cells.size() != table.columns.size()) {
      fail(lineNo, "expected " + std::to_string(table.columns.size()) + " cells, found " +
                       std::to_string(cells.size()));
      continue;
    }
    SqlParams row;
    std::string why;
    bool good = true;
    for (size_t c = 0; c < cells.size() && good; ++c) {
      SqlValue value;
      good = CellValue(table, table.columns[c], cells[c], value, why);
      row.push_back(std::move(value));
    }
    if (!good) {
      fail(lineNo, why);
      continue;
    }
    if (!db.Execute(insert, row)) {
      fail(lineNo, db.LastError());
      continue;
    }
    ++result.rows;
  }
}

CompileResult Compile(const std::vector<std::pair<const TableSpec*, std::filesystem::path>>& sources,
                      const std::vector<TableSpec>& tables, const std::filesystem::path& output) {
  CompileResult result;
  std::filesystem::path temporary = output;
  temporary += ".building";
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  {
    std::string error;
    auto db = SqlDatabase::Open(temporary, SqlDatabase::OpenMode::CreateIfMissing, &error);
    if (!db) return {false, {temporary.string() + ": " + error}, 0};
    // The file is written once and then read: keep it a single self-contained file.
    db->Execute("PRAGMA journal_mode=DELETE");
    if (!CreateTables(*db, tables)) return {false, {"schema: " + db->LastError()}, 0};
    Transaction transaction(*db);
    for (const auto& [table, file] : sources) LoadTable(*db, *table, file, result);
    if (result.ok) transaction.Commit();
  }
  if (!result.ok) {
    std::filesystem::remove(temporary, ignored);
    return result;
  }
  std::filesystem::rename(temporary, output, ignored);
  if (ignored) return {false, {output.string() + ": " + ignored.message()}, result.rows};
  return result;
}

}  // namespace

bool IsTamilColumn(const std::string& table, const std::string& column) {
  return TamilColumns().count({table, column}) != 0;
}

CompileResult CompileDictionary(const std::filesystem::path& sources, const std::filesystem::path& output) {
  std::vector<std::pair<const TableSpec*, std::filesystem::path>> files;
  for (const auto& table : DictionaryTables()) files.emplace_back(&table, sources / (table.name + ".tsv"));
  return Compile(files, DictionaryTables(), output);
}

CompileResult CompileVerbList(const std::filesystem::path& source, const std::filesystem::path& output) {
  return Compile({{&VerballTable(), source}}, {VerballTable()}, output);
}

}  // namespace orunel
