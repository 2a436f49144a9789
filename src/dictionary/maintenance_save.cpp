#include "dictionary/maintenance_save.h"

#include <cstdio>

namespace orunel {

std::optional<long long> CountOf(SqlDatabase& db, const std::string& sql, const SqlParams& params) {
  const Recordset rows = db.OpenRecordset(sql, params);
  if (!rows.Ok() || rows.Eof()) return std::nullopt;
  return rows.Field(0).AsInt();
}

std::optional<long long> NextPhraseNumber(SqlDatabase& db, const std::string& prefix) {
  const Recordset rows =
      db.OpenRecordset("SELECT max(substr(prepid, 4, 6)) FROM phrase WHERE prepid LIKE ? ESCAPE '\\'",
                       {EscapeLike(prefix) + "%"});
  if (!rows.Ok()) return std::nullopt;
  const SqlValue largest = rows.Eof() ? SqlValue() : rows.Field(0);
  if (largest.IsNull()) return 0;
  return largest.AsInt() + 1;
}

std::string PhraseId(const std::string& prefix, long long number) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%06lld", number);
  return prefix + digits;
}

std::optional<std::string> ExistingPhraseId(SqlDatabase& db, const std::string& text,
                                            const std::string& prefix) {
  const Recordset rows = db.OpenRecordset(
      "SELECT prepid FROM phrase WHERE eword = ? AND prepid LIKE ? ESCAPE '\\' ORDER BY rowid",
      {text, EscapeLike(prefix) + "%"});
  if (!rows.Ok() || rows.Eof()) return std::nullopt;
  return rows.Field(0).AsText();
}

}  // namespace orunel
