/*
 * Looks up one verb's rows in the verb tables, by word id or English word: the readers take the
 * first row in rowid order, and the other lookups count matching rows. The readers get their
 * connection from the dictionary and return nothing without one. They also test the Tamil cells,
 * and on a problem they report the row through RefuseRow and return no row.
 */
#include "dictionary/verb_lookups.h"

#include "dictionary/lookup_support.h"
#include "dictionary/tamil_cells.h"

namespace orunel {
namespace {

using lookup_support::Connection;
using lookup_support::Count;

}  // namespace

std::optional<VerbRow> FirstVerbRow(Dictionary& dictionary, const SqlValue& wordid) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return std::nullopt;
  // Static, so the query object is built once and shared by every call.
  static const SqlQuery query(
      "SELECT tword, NoOfformat, Intrans, trans FROM verb WHERE Wordid = ? ORDER BY rowid LIMIT 1");
  const Recordset rows = db->OpenRecordset(query, {wordid});
  if (rows.Eof()) return std::nullopt;
  auto number = [&](int column) { return static_cast<int>(rows.Field(column).AsInt()); };
  VerbRow row{rows.Field(0).AsText(), number(1), number(2), number(3)};
  // Only the Tamil root is tested, and the refusal names the row by the word id that was asked
  // for.
  if (const std::string problem = TamilCellProblem(row.tword); !problem.empty()) {
    dictionary.RefuseRow("verb " + wordid.AsText(), problem);
    return std::nullopt;
  }
  return row;
}

std::string VerbFrame(Dictionary& dictionary, long long wordid) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return "";
  const Recordset rows =
      db->OpenRecordset("SELECT frame FROM verb WHERE Wordid = ? ORDER BY rowid LIMIT 1", {wordid});
  return rows.Eof() ? "" : rows.Field("frame").AsText();
}

int CountVerbOldByEword(Dictionary& dictionary, const std::string& eword) {
  static const SqlQuery query("SELECT count(*) FROM verbold WHERE eword = ?");
  return Count(dictionary, query, {eword});
}

int CountVerbOldByWordid(Dictionary& dictionary, long long wordid) {
  static const SqlQuery query("SELECT count(*) FROM verbold WHERE Wordid = ?");
  return Count(dictionary, query, {wordid});
}

std::optional<VerbOldRow> FirstVerbOldRow(Dictionary& dictionary, long long wordid) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return std::nullopt;
  static const SqlQuery query(
      "SELECT eword, one, two, three, four, five, inf FROM verbold WHERE Wordid = ? ORDER BY rowid LIMIT 1");
  const Recordset rows = db->OpenRecordset(query, {wordid});
  if (rows.Eof()) return std::nullopt;
  auto text = [&](int column) { return rows.Field(column).AsText(); };
  // Columns 1 to 6 hold the stems one to five and inf. The eword is not tested, and the first bad
  // stem refuses the whole row, which is named by its eword.
  for (int column = 1; column <= 6; ++column) {
    if (const std::string problem = TamilCellProblem(text(column)); !problem.empty()) {
      dictionary.RefuseRow("verbold \"" + text(0) + "\"", problem);
      return std::nullopt;
    }
  }
  return VerbOldRow{text(0), text(1), text(2), text(3), text(4), text(5), text(6)};
}

bool ListedInResverb(Dictionary& dictionary, double wordid) {
  static const SqlQuery query("SELECT count(*) FROM resverb WHERE wordid = ?");
  // Any number of matching rows above zero makes this true.
  return Count(dictionary, query, {wordid}) > 0;
}

bool ListedInNatverb(Dictionary& dictionary, double wordid) {
  static const SqlQuery query("SELECT count(*) FROM natverb WHERE wordid = ?");
  return Count(dictionary, query, {wordid}) > 0;
}

}  // namespace orunel
