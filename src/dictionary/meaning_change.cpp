/*
 * Rewrites and reads a word's meaning in table word, leaving its marker rows alone. The change is
 * one MaintenanceSave transaction: its write counts and then updates the meaning rows, and its
 * read-back counts the rows that hold the new text.
 */
#include "dictionary/meaning_change.h"

#include "dictionary/maintenance_save.h"
#include "platform/sql_database.h"

namespace orunel {
namespace {

// The rows of a word that carry a meaning, not a marker.
constexpr const char* kMeaningRows = "FROM word WHERE eword = ? AND tword NOT IN (' ', 'N')";

}  // namespace

WriteResult ChangeMeaning(SqlDatabase& db, const std::string& eword, const std::string& tword) {
  // Checked before any transaction opens, so a blank meaning never reaches the database.
  if (tword.find_first_not_of(' ') == std::string::npos)
    return WriteResult::Failed("the new meaning is empty");
  long long rows = 0;
  const auto write = [&](SqlDatabase& conn) -> WriteResult {
    const auto count = CountOf(conn, std::string("SELECT count(*) ") + kMeaningRows, {eword});
    if (!count) return WriteResult::Failed("");
    if (*count == 0) return WriteResult::Failed("'" + eword + "' has no meaning to change");
    rows = *count;
    // Rows are picked through the same filter as the count: with two meaning rows and one ' '
    // marker, both cover 2 rows and Written(2) is reported.
    if (!conn.Execute(
            std::string("UPDATE word SET tword = ? WHERE rowid IN (SELECT rowid ") + kMeaningRows + ")",
            {tword, eword}))
      return WriteResult::Failed("");
    return WriteResult::Written(static_cast<int>(rows));
  };
  const auto readBack = [&](SqlDatabase& conn) {
    return static_cast<int>(
        CountOf(conn, "SELECT count(*) FROM word WHERE eword = ? AND tword = ?", {eword, tword}).value_or(0));
  };
  return MaintenanceSave::Run(db, write, readBack);
}

std::string CurrentMeaning(SqlDatabase& db, const std::string& eword) {
  const Recordset rows =
      db.OpenRecordset(std::string("SELECT tword ") + kMeaningRows + " ORDER BY rowid DESC LIMIT 1", {eword});
  return rows.Ok() && !rows.Eof() ? rows.Field(0).AsText() : std::string();
}

}  // namespace orunel
