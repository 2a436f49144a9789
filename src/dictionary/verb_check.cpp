/*
 * Reads and marks verbs for the verb checking tool. WordIdRangeOf gives the wordid bounds the tool
 * steps through. ReadCheckedVerb pairs the first `verb` row of a wordid with the first tense-0
 * `word` row of the same wordid. MarkForRecheck copies `verb` rows into `compverb`, and
 * RecheckWordIds reads their wordids back in the order they were written. FreshCheckClass maps
 * stored codes to class arguments without touching the database.
 */
#include "dictionary/verb_check.h"

#include "platform/sql_database.h"

namespace orunel {

WordIdBounds WordIdRangeOf(SqlDatabase& db, const std::string& table) {
  // The table name is joined into the SQL, so only these two names are let through.
  if (table != "verb" && table != "verbnew") return {};
  const Recordset range = db.OpenRecordset("SELECT min(wordid), max(wordid) FROM " + table);
  if (!range.Ok() || range.Eof()) return {};
  // The values are read as doubles and truncated, so a wordid stored as the real 12.0 gives 12.
  return {static_cast<long long>(range.Field(0).AsDouble()),
          static_cast<long long>(range.Field(1).AsDouble())};
}

std::optional<CheckedVerb> ReadCheckedVerb(SqlDatabase& db, long long wordid) {
  const Recordset verb = db.OpenRecordset(
      "SELECT tword, NoOfformat, Intrans, trans FROM verb WHERE Wordid = ? ORDER BY rowid LIMIT 1", {wordid});
  if (!verb.Ok() || verb.Eof()) return std::nullopt;
  CheckedVerb checked{verb.Field(0).AsText(),
                      static_cast<int>(verb.Field(1).AsInt()),
                      static_cast<int>(verb.Field(2).AsInt()),
                      static_cast<int>(verb.Field(3).AsInt()),
                      std::nullopt,
                      std::nullopt};
  const Recordset english = db.OpenRecordset(
      "SELECT eword, wordid FROM word WHERE wordid = ? AND tense = 0 ORDER BY rowid LIMIT 1", {wordid});
  // The English row is optional: without one, eword and englishWordid stay nullopt and the verb is
  // still returned.
  if (english.Ok() && !english.Eof()) {
    checked.eword = english.Field(0).AsText();
    checked.englishWordid = static_cast<long long>(english.Field(1).AsDouble());
  }
  return checked;
}

std::vector<long long> RecheckWordIds(SqlDatabase& db) {
  std::vector<long long> ids;
  Recordset rows = db.OpenRecordset("SELECT Wordid FROM compverb ORDER BY rowid");
  for (; !rows.Eof(); rows.MoveNext()) ids.push_back(static_cast<long long>(rows.Field(0).AsDouble()));
  return ids;
}

bool MarkForRecheck(SqlDatabase& db, long long wordid) {
  if (!db.Execute("INSERT INTO compverb (Wordid, tword, NoOfformat, Intrans, trans) "
                  "SELECT Wordid, tword, NoOfformat, Intrans, trans FROM verb WHERE Wordid = ?",
                  {wordid}))
    return false;
  // Changes counts every copied row, so a wordid with several `verb` rows copies them all and
  // returns true; no row copied gives false.
  return db.Changes() > 0;
}

CheckClass FreshCheckClass(int NoOfformat, int Intrans, int trans) {
  // For example NoOfformat 2 with Intrans 1 gives {1, 1}; NoOfformat 3 with Intrans 0 and trans 1
  // falls through to {0, 1}; NoOfformat 0 or 4 gives {0, 0}.
  if (NoOfformat == 2) return {1, Intrans == 1 ? 1 : 0};
  if (NoOfformat == 3 && Intrans == 1) return {1, 1};
  if (NoOfformat == 1 || NoOfformat == 3) return {0, trans == 1 ? 1 : 0};
  return {0, 0};
}

}  // namespace orunel
