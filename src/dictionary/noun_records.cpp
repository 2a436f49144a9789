/*
 * Reads and changes single rows of table word for the noun form. Lookups by wordid or English word
 * go through FirstRecord, which takes the earliest matching row by rowid and adds its wordid to
 * the meaning columns. Changes pass a write step and a read-back count, built from the same
 * values, to MaintenanceSave.
 */
#include "dictionary/noun_records.h"

#include "dictionary/maintenance_save.h"
#include "dictionary/meaning_list.h"
#include "platform/sql_database.h"

namespace orunel {
namespace {

std::optional<WordRecordRow> FirstRecord(SqlDatabase& db, const std::string& where, const SqlParams& params) {
  // where is only ever one of the fixed clauses of this file; the values travel as bound
  // parameters.
  Recordset rows = db.OpenRecordset("SELECT * FROM word WHERE " + where + " ORDER BY rowid LIMIT 1", params);
  if (!rows.Ok() || rows.Eof()) return std::nullopt;
  WordRecordRow record;
  record.row = ReadMeaningRow(rows);
  record.wordid = rows.Field("wordid").AsInt();
  return record;
}

}  // namespace

std::optional<WordIdRange> WordIds(SqlDatabase& db) {
  const Recordset rows = db.OpenRecordset("SELECT count(*), min(wordid), max(wordid) FROM word");
  if (!rows.Ok() || rows.Eof()) return std::nullopt;
  return WordIdRange{rows.Field(0).AsInt(), rows.Field(1).AsInt(), rows.Field(2).AsInt()};
}

std::optional<long long> CountAllWords(SqlDatabase& db) {
  return CountOf(db, "SELECT count(*) FROM word");
}

std::optional<WordRecordRow> WordRecordById(SqlDatabase& db, long long wordid) {
  return FirstRecord(db, "wordid = ?", {wordid});
}

std::optional<WordRecordRow> WordRecordByEword(SqlDatabase& db, const std::string& eword) {
  return FirstRecord(db, "eword = ?", {eword});
}

WriteResult UpdateNounRecord(SqlDatabase& db, long long wordid, const NounEntry& entry) {
  const NounCodes& c = entry.codes;
  const std::string altword = entry.plural.empty() ? " " : entry.plural;
  // One parameter list serves both the UPDATE and the read-back, in the same column order, so the
  // read-back checks every column written and the wordid.
  const SqlParams values{entry.english, entry.tword, c.nid, c.evid, c.oid, altword, wordid};
  int rows = 0;
  const auto write = [&](SqlDatabase& conn) -> WriteResult {
    if (!conn.Execute(
            "UPDATE word SET eword = ?, tword = ?, nid = ?, evid = ?, oid = ?, altword = ? WHERE wordid = ?",
            values))
      return WriteResult::Failed("");
    // Changes() gives the rows touched. 0 means no row held the wordid; two rows sharing it are
    // both rewritten and both read back.
    rows = conn.Changes();
    if (rows == 0) return WriteResult::Failed("the record is no longer in the dictionary");
    return WriteResult::Written(rows);
  };
  const auto readBack = [&](SqlDatabase& conn) {
    return static_cast<int>(
        CountOf(conn,
                "SELECT count(*) FROM word WHERE eword = ? AND tword = ? AND nid = ? AND evid = ? "
                "AND oid = ? AND altword = ? AND wordid = ?",
                values)
            .value_or(0));
  };
  return MaintenanceSave::Run(db, write, readBack);
}

WriteResult DeleteWordRecord(SqlDatabase& db, long long wordid) {
  const auto write = [&](SqlDatabase& conn) -> WriteResult {
    if (!conn.Execute("DELETE FROM word WHERE wordid = ?", {wordid})) return WriteResult::Failed("");
    return WriteResult::Written(0);
  };
  // Nothing of the record may be left.
  const auto readBack = [&](SqlDatabase& conn) {
    // A deleted record reads back 0, matching the Written(0) of the write, while a count that
    // cannot be run gives -1, which never equals 0.
    return static_cast<int>(
        CountOf(conn, "SELECT count(*) FROM word WHERE wordid = ?", {wordid}).value_or(-1));
  };
  return MaintenanceSave::Run(db, write, readBack);
}

}  // namespace orunel
