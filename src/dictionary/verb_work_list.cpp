/*
 * Reads the first verbnew row stored for a word id: the four English forms come from the first
 * four selected columns in order and the Tamil meaning from the fifth. A failed query or no row
 * gives nullopt.
 */
#include "dictionary/verb_work_list.h"

#include "platform/sql_database.h"

namespace orunel {

std::optional<VerbNewRecord> ReadVerbNewRecord(SqlDatabase& db, long long wordid) {
  const Recordset row = db.OpenRecordset(
      "SELECT present, past, pastparticiple, presentparticiple, tword FROM verbnew WHERE wordid = ? "
      "ORDER BY rowid LIMIT 1",
      {wordid});
  if (!row.Ok() || row.Eof()) return std::nullopt;
  VerbNewRecord record;
  for (size_t i = 0; i < record.Forms.size(); ++i) record.Forms[i] = row.Field(static_cast<int>(i)).AsText();
  record.TamilMeaning = row.Field(4).AsText();
  return record;
}

}  // namespace orunel
