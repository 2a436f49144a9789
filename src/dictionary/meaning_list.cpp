/*
 * Turns rows of table ambigue (or word) into MeaningRow values. ReadMeaningRow reads the current
 * row by column name, and AmbigueMeanings walks a query's rows through it, keeping only those
 * whose Tamil cell TamilCellProblem accepts.
 */
#include "dictionary/meaning_list.h"

#include <utility>

#include "dictionary/tamil_cells.h"
#include "platform/sql_database.h"

namespace orunel {

MeaningRow ReadMeaningRow(const Recordset& rows) {
  MeaningRow row;
  row.eword = rows.Field("eword").AsText();
  row.tword = rows.Field("tword").AsText();
  row.vid = static_cast<int>(rows.Field("vid").AsInt());
  row.nid = static_cast<int>(rows.Field("nid").AsInt());
  row.evid = static_cast<int>(rows.Field("evid").AsInt());
  row.pid = static_cast<int>(rows.Field("pid").AsInt());
  row.oid = static_cast<int>(rows.Field("oid").AsInt());
  row.tense = static_cast<int>(rows.Field("tense").AsInt());
  row.altword = rows.Field("altword").AsText();
  return row;
}

std::vector<MeaningRow> AmbigueMeanings(SqlDatabase& db, const std::string& word, bool alsoAltword) {
  const std::string sql = alsoAltword ? "SELECT * FROM ambigue WHERE eword = ? OR altword = ? ORDER BY rowid"
                                      : "SELECT * FROM ambigue WHERE eword = ? ORDER BY rowid";
  // With alsoAltword the word is bound twice, once for eword and once for altword.
  Recordset rows = db.OpenRecordset(sql, alsoAltword ? SqlParams{word, word} : SqlParams{word});
  std::vector<MeaningRow> meanings;
  // A failed query yields an empty list, the same as a word without ambigue rows.
  if (!rows.Ok()) return meanings;
  for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
    MeaningRow row = ReadMeaningRow(rows);
    // A Tamil cell that cannot be a meaning is not offered (the lookups name its row).
    if (TamilCellProblem(row.tword).empty()) meanings.push_back(std::move(row));
  }
  return meanings;
}

}  // namespace orunel
