/*
 * Checks an opened SQLite file against a list of table specs and reports the first problem as a
 * sentence, or "" when there is none. SchemaProblem walks the tables in the given order through
 * TableProblem, then reports any trigger once every table has passed. TableProblem refuses a name
 * that is not a table, then compares column names by position, and only when readRows counts text
 * values in each column whose spec is not Text. IntegrityProblem stands apart and returns the
 * first finding of SQLite's quick_check.
 */
#include "dictionary/schema_check.h"

#include <algorithm>

#include "platform/sql_database.h"

namespace orunel {
namespace {

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";  // names come from the fixed table list, never from outside
}

// SQL names compare without regard to ASCII case.
bool SameName(const std::string& a, const std::string& b) {
  // Only ASCII A to Z are folded; every other byte, including those of multi-byte characters, must
  // match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string TableProblem(SqlDatabase& db, const TableSpec& table, bool readRows) {
  // A view of the table's name would answer the readers' queries but not hold the saves' rows.
  const SqlValue kind =
      db.Scalar("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE", {table.name});
  // A null type means the schema holds nothing of that name; that case is reported as "missing" by
  // the empty column list below.
  if (!kind.IsNull() && kind.AsText() != "table") return "table " + table.name + " is a " + kind.AsText();
  Recordset info = db.OpenRecordset("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table.name});
  if (!info.Ok()) return "table " + table.name + " cannot be read: " + info.Error();
  if (info.Eof()) return "table " + table.name + " is missing";
  std::vector<std::string> present;
  for (; !info.Eof(); info.MoveNext()) present.push_back(info.Field(0).AsText());
  for (size_t c = 0; c < table.columns.size(); ++c) {
    const std::string& name = table.columns[c].name;
    // Only the spec's columns are checked, each at its own place; a table with extra columns after
    // them passes, so a spec of 3 columns matches a table of 5 whose first 3 agree.
    if (c >= present.size() || !SameName(present[c], name))
      return "table " + table.name + " has no column " + name + " in place " + std::to_string(c + 1);
  }
  if (!readRows) return "";
  for (const auto& column : table.columns) {
    if (column.type == ColumnType::Text) continue;
    // SQLite lets a number column hold text, so each value's stored type is tested; blobs are
    // counted too, since only integer, real and null pass.
    const SqlValue texts = db.Scalar("SELECT count(*) FROM " + Quoted(table.name) + " WHERE typeof(" +
                                     Quoted(column.name) + ") NOT IN ('integer', 'real', 'null')");
    if (texts.AsInt() != 0) return "table " + table.name + " holds text in the number column " + column.name;
  }
  return "";
}

}  // namespace

std::string SchemaProblem(SqlDatabase& db, const std::vector<TableSpec>& tables, bool readRows) {
  for (const auto& table : tables)
    if (std::string problem = TableProblem(db, table, readRows); !problem.empty()) return problem;
  // ORDER BY name makes the reported trigger the first one by name.
  const SqlValue trigger = db.Scalar("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name");
  if (!trigger.IsNull()) return "it holds the trigger " + trigger.AsText();
  return "";
}

std::string IntegrityProblem(SqlDatabase& db) {
  // quick_check(1) stops after one finding, so the first row is the only one read.
  Recordset found = db.OpenRecordset("PRAGMA quick_check(1)");
  if (!found.Ok()) return found.Error();
  if (found.Eof()) return "the check gave no answer";
  const std::string first = found.Field(0).AsText();
  return first == "ok" ? "" : first;
}

}  // namespace orunel
