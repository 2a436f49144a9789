/*
 * Compiles a folder of tab-separated source files, one for each table, into a single database
 * file. CompileDictionary first refuses key clashes in word.tsv. Compile then lets Build write
 * <output>.building: Build opens the file in WAL mode, creates the tables and loads every source
 * inside one transaction, then runs ANALYZE and closes the file. Only when Build leaves no error
 * is the temporary file renamed over the output; in every other case the temporary file and its
 * side files are deleted. LoadTable checks each line, the header and each row's cells, converting
 * them through CellValue. Every fault is collected in CompileResult as file:line: message, and
 * reading goes on past bad lines.
 */
#include "dictionary_compiler.h"

#include <charconv>
#include <fstream>
#include <set>
#include <string_view>

#include "dictionary/tamil_cells.h"
#include "key_clashes.h"
#include "lexicon_rows.h"
#include "platform/byte_text.h"
#include "platform/cp1252_codec.h"
#include "platform/sql_database.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

// A longer cell is a damaged file (a lost line end, binary data), not a dictionary entry.
constexpr size_t kMaxCellBytes = 4096;
// A first line that starts with these bytes is refused.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Table and column pairs whose text is converted from Unicode to the TAM encoding instead of
// Windows-1252. The set is built once, on first use, and read through IsTamilColumn.
const std::set<std::pair<std::string, std::string>>& TamilColumns() {
  static const std::set<std::pair<std::string, std::string>> columns{{"word", "tword"},
                                                                     {"ambigue", "tword"},
                                                                     {"user", "tword"},
                                                                     {"verb", "tword"},
                                                                     {"verbold", "one"},
                                                                     {"verbold", "two"},
                                                                     {"verbold", "three"},
                                                                     {"verbold", "four"},
                                                                     {"verbold", "five"},
                                                                     {"verbold", "inf"},
                                                                     {"appint", "tword"},
                                                                     {"prewithtam", "tphrase"},
                                                                     {"verbnew", "tword"},
                                                                     {"compverb", "tword"},
                                                                     {"verball", "tword"},
                                                                     {"prepending", "ending"},
                                                                     {"prepending", "person"},
                                                                     {"prepending", "living"},
                                                                     {"prepending", "thing"},
                                                                     {"prepending", "instrument"},
                                                                     {"prepending", "follows"},
                                                                     {"adjframe", "present"},
                                                                     {"adjframe", "past"},
                                                                     {"adjframe", "negative"},
                                                                     {"adjframe", "pastnegative"},
                                                                     {"verbtrait", "intransitive"},
                                                                     {"framepredicate", "statement"},
                                                                     {"framepredicate", "question"}};
  return columns;
}

// Columns added at the end of a table after its rows were first written, and the cells a lexicon
// row needs only for some words: a row may leave them out, and then holds nothing there (a verb
// row without a frame has the plain frame, an article no person).
const std::set<std::pair<std::string, std::string>>& TrailingOptionalColumns() {
  // A pair here counts only while it is part of an unbroken run at the end of its table's columns;
  // see OptionalTrailingCells.
  static const std::set<std::pair<std::string, std::string>> columns{{"verb", "frame"},
                                                                     {"wordclass", "tense"},
                                                                     {"wordclass", "person"},
                                                                     {"wordclass", "number"},
                                                                     {"wordclass", "rational"},
                                                                     {"wordclass", "object"},
                                                                     {"wordclass", "possessive"},
                                                                     {"wordclass", "pronoun"},
                                                                     {"wordclass", "joins"},
                                                                     {"verbtrait", "stative"},
                                                                     {"verbtrait", "with"},
                                                                     {"verbtrait", "implied"},
                                                                     {"prepending", "ending"},
                                                                     {"prepending", "person"},
                                                                     {"prepending", "living"},
                                                                     {"prepending", "thing"},
                                                                     {"prepending", "instrument"},
                                                                     {"prepending", "follows"},
                                                                     {"prepending", "replaces"},
                                                                     {"adjframe", "sense"},
                                                                     {"adjframe", "present"},
                                                                     {"adjframe", "past"},
                                                                     {"adjframe", "negative"},
                                                                     {"adjframe", "pastnegative"},
                                                                     {"adjframe", "reading"},
                                                                     {"verbtrait", "intransitive"},
                                                                     {"verbtrait", "complement"},
                                                                     {"framepredicate", "statement"},
                                                                     {"framepredicate", "question"}};
  return columns;
}

// The number of cells a row may have fewer than the table has columns.
size_t OptionalTrailingCells(const TableSpec& table) {
  size_t count = 0;
  // Counts from the last column backwards and stops at the first column that is not in the set, so
  // an optional column that comes before a required one never counts.
  for (auto column = table.columns.rbegin(); column != table.columns.rend(); ++column) {
    if (TrailingOptionalColumns().count({table.name, column->name}) == 0) break;
    ++count;
  }
  return count;
}

// The whole text must parse, because from_chars stops at the first character it cannot read: "12a"
// leaves ptr short of the end and fails, as do an empty text, a leading '+' and leading spaces.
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
  // An empty cell is Null whatever the column type, so the range, Tamil and Windows-1252 checks
  // never apply to it.
  if (cell.empty()) {
    value = SqlValue();
    return true;
  }
  switch (column.type) {
    case ColumnType::Integer: {
      long long number = 0;
      // The value must fit 16 bits: "40000" parses but is refused.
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
      // A whole number is tried first, so "3" is stored as an integer and "3.5" as a real.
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
  // Only Text columns reach this point; Tamil columns are picked by their table and column pair.
  if (IsTamilColumn(table.name, column.name)) {
    std::string error;
    auto tamText = UnicodeToTam(cell, &error);
    if (!tamText) {
      why = "column " + column.name + ": " + error;
      return false;
    }
    // The program refuses such a row where it reads it: the shipped file holds none.
    if (const std::string problem = TamilCellProblem(*tamText); !problem.empty()) {
      why = "column " + column.name + ": " + problem;
      return false;
    }
    value = SqlValue(*tamText);
    return true;
  }
  // Other text must be valid UTF-8, and every character must have a Windows-1252 byte: "café"
  // passes, but a single "中" refuses the whole cell.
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
  // One placeholder for each column, so a three-column table gives INSERT INTO "t" VALUES (?, ?,
  // ?).
  for (size_t i = 0; i < table.columns.size(); ++i) sql += i ? ", ?" : "?";
  return sql + ")";
}

// The line's fault before its cells are read: a NUL byte or a cell over the size bound.
std::string LineFault(const std::string& line) {
  // The NUL check comes before the cell lengths are measured.
  if (line.find('\0') != std::string::npos) return "NUL byte in the line";
  size_t start = 0;
  // The <= also measures the cell after the last tab. For "a\tb" (size 3): the tab is at 1, cell
  // "a" is 1 byte and start becomes 2; no further tab, so the cell ends at 3, is 1 byte, and start
  // 4 ends the loop. An empty line measures one empty cell.
  while (start <= line.size()) {
    size_t tab = line.find('\t', start);
    if (tab == std::string::npos) tab = line.size();
    if (tab - start > kMaxCellBytes) return "cell longer than " + std::to_string(kMaxCellBytes) + " bytes";
    start = tab + 1;
  }
  return "";
}

// Loads one source file; the number of rows it added. A missing file is an error only when the
// table is required; an optional table without a source stays empty.
size_t LoadTable(SqlDatabase& db, const TableSpec& table, const std::filesystem::path& file, bool required,
                 CompileResult& result) {
  const std::string name = file.filename().string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // An optional file that is absent stays silent, but a file that exists and cannot be opened is
    // always an error.
    if (required || std::filesystem::exists(file)) {
      result.ok = false;
      result.errors.push_back(file.string() + ": cannot read the file");
    }
    return 0;
  }
  // Records the fault and marks the whole result failed; each caller decides whether to skip the
  // line or stop the file.
  auto fail = [&](size_t line, const std::string& why) {
    result.ok = false;
    result.errors.push_back(name + ":" + std::to_string(line) + ": " + why);
  };
  std::string line;
  size_t lineNo = 0;
  size_t rows = 0;
  bool headerSeen = false;
  const std::string insert = InsertSql(table);
  while (std::getline(in, line)) {
    ++lineNo;
    // A CR before the line end is dropped, so CRLF files read the same as LF files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first physical line is checked; a byte-order mark stops the whole file.
    if (lineNo == 1 && line.rfind(kUtf8ByteOrderMark, 0) == 0) {
      fail(lineNo, "the file starts with a UTF-8 byte-order mark; save it without one");
      return rows;
    }
    // Runs before the blank and comment tests, so a comment line with a NUL is reported too. The
    // faulty line is skipped and reading goes on.
    if (const std::string fault = LineFault(line); !fault.empty()) {
      fail(lineNo, fault);
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    // The first line that is not blank or a comment is the header, and it must name exactly the
    // table's columns in their order.
    if (!headerSeen) {
      const auto header = SplitAt(line, '\t');
      headerSeen = true;
      std::vector<std::string> expected;
      for (const auto& column : table.columns) expected.push_back(column.name);
      if (header != expected) {
        std::string want;
        for (const auto& n : expected) want += (want.empty() ? "" : " ") + n;
        fail(lineNo, "header must name the columns " + want);
        // A wrong header stops this file, because no cell could be placed in its column.
        return rows;
      }
      continue;
    }
    auto cells = SplitAt(line, '\t');
    // A short row is padded with empty (Null) cells only when all the missing cells are optional
    // trailing ones. With 10 columns and 2 optional at the end, 8 cells pad to 10, while 7 cells
    // stay 7 and fail. A long row is never trimmed.
    if (cells.size() < table.columns.size() &&
        cells.size() + OptionalTrailingCells(table) >= table.columns.size())
      cells.resize(table.columns.size());
    if (cells.size() != table.columns.size()) {
      fail(lineNo, "expected " + std::to_string(table.columns.size()) + " cells, found " +
                       std::to_string(cells.size()));
      continue;
    }
    if (const std::string fault = LexiconRowFault(table.name, cells); !fault.empty()) {
      fail(lineNo, fault);
      continue;
    }
    SqlParams row;
    std::string why;
    bool good = true;
    // Stops at the first cell that fails; why then holds that cell's message.
    for (size_t c = 0; c < cells.size() && good; ++c) {
      SqlValue value;
      good = CellValue(table, table.columns[c], cells[c], value, why);
      row.push_back(std::move(value));
    }
    if (!good) {
      fail(lineNo, why);
      continue;
    }
    // A refused insert is reported with the database's own error, and the line is skipped.
    if (!db.Execute(insert, row)) {
      fail(lineNo, db.LastError());
      continue;
    }
    ++rows;
    // result.rows counts across all tables; rows counts only this one.
    ++result.rows;
  }
  // bad() means a stream failure, not the end of the file.
  if (in.bad()) fail(lineNo, "read error");
  // The "holds no rows" error is added only while there is no earlier error, including one from an
  // earlier table.
  if (required && rows == 0 && result.ok) {
    result.ok = false;
    result.errors.push_back(name + ": holds no rows");
  }
  return rows;
}

struct Source {
  const TableSpec* table;
  std::filesystem::path file;
  bool required;
};

// Deletes the temporary file and the side files the database can leave next to it; errors are
// ignored because files that are absent are the usual case.
void RemoveBuildFiles(const std::filesystem::path& temporary) {
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  for (const char* beside : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path file = temporary;
    file += beside;
    std::filesystem::remove(file, ignored);
  }
}

// Builds the database in <output>.building; every step is checked, and only a complete file
// replaces the output.
void Build(const std::vector<Source>& sources, const std::vector<TableSpec>& tables,
           const std::filesystem::path& temporary, CompileResult& result) {
  auto fail = [&](const std::string& why) {
    result.ok = false;
    result.errors.push_back(temporary.string() + ": " + why);
  };
  std::string error;
  // Compile has already removed any earlier temporary file, so the database is created from
  // nothing.
  auto db = SqlDatabase::Open(temporary, SqlDatabase::OpenMode::CreateIfMissing, &error);
  if (!db) return fail(error);
  // Shipped in WAL mode, which the program keeps: another program writing the file then never keeps
  // a reader waiting. Closing the last connection folds the -wal file back in, so one file is left.
  if (db->Scalar("PRAGMA journal_mode").AsText() != "wal") return fail("the file is not in WAL mode");
  // The schema and the rows go in as one transaction: each statement on its own would be a commit,
  // and a sync, of its own (dozens for the tables and their indexes).
  Transaction transaction(*db);
  if (!transaction.Active()) return fail(db->LastError());
  if (!CreateTables(*db, tables)) return fail("schema: " + db->LastError());
  // Every source is loaded even after one has failed, so the errors of all files are reported
  // together.
  for (const auto& source : sources) LoadTable(*db, *source.table, source.file, source.required, result);
  // Returns without committing; Compile then deletes the temporary file.
  if (!result.ok) return;
  if (!transaction.Commit()) return fail("commit: " + db->LastError());
  // Statistics of the indexes, so that a lookup on two columns picks the narrower index.
  if (!db->Execute("ANALYZE")) return fail("analyze: " + db->LastError());
  // A failed close still marks the result failed, and Compile then discards the file.
  if (!db->Close()) fail("close: " + db->LastError());
}

CompileResult Compile(const std::vector<Source>& sources, const std::vector<TableSpec>& tables,
                      const std::filesystem::path& output) {
  CompileResult result;
  std::filesystem::path temporary = output;
  // The output path with ".building" appended; for example dict.dat becomes dict.dat.building.
  temporary += ".building";
  // Leftovers of an earlier run that stopped part way are removed first.
  RemoveBuildFiles(temporary);
  Build(sources, tables, temporary, result);
  if (!result.ok) {
    RemoveBuildFiles(temporary);
    // A failed result always reports 0 rows.
    result.rows = 0;
    return result;
  }
  std::error_code renamed;
  // The rename replaces an existing output file, which so far has been left untouched.
  std::filesystem::rename(temporary, output, renamed);
  if (renamed) {
    RemoveBuildFiles(temporary);
    // A failed rename gives a single error and 0 rows.
    return {false, {output.string() + ": " + renamed.message()}, 0};
  }
  return result;
}

}  // namespace

bool IsTamilColumn(const std::string& table, const std::string& column) {
  return TamilColumns().count({table, column}) != 0;
}

CompileResult CompileDictionary(const std::filesystem::path& sources, const std::filesystem::path& output,
                                WordTable words) {
  std::error_code ignored;
  // An error while checking the folder is reported the same way as a folder that does not exist.
  if (!std::filesystem::is_directory(sources, ignored))
    return {false, {sources.string() + ": no such folder of dictionary sources"}, 0};
  // Two entries under one key would answer with one meaning: refused before anything is built.
  if (std::vector<std::string> clashes = KeyClashes(sources / "word.tsv"); !clashes.empty())
    return {false, std::move(clashes), 0};
  std::vector<Source> files;
  // Each dictionary table reads <name>.tsv from the folder. Only kRequiredDictionaryTable is
  // required, and only when words is WordTable::Required; every other source is optional.
  for (const auto& table : DictionaryTables())
    files.push_back({&table, sources / (table.name + ".tsv"),
                     words == WordTable::Required && table.name == kRequiredDictionaryTable});
  return Compile(files, DictionaryTables(), output);
}

CompileResult CompileVerbList(const std::filesystem::path& source, const std::filesystem::path& output) {
  // A single required source that fills the verball table alone.
  return Compile({{&VerballTable(), source, true}}, {VerballTable()}, output);
}

}  // namespace orunel
