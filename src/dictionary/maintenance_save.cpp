/*
 * Query helpers for the dictionary saves: a count that keeps a failed query apart from zero, a
 * phrase id from a prefix and a padded number, and the id already stored for a text.
 */
#include "dictionary/maintenance_save.h"

#include <cstdio>

namespace orunel {

std::optional<long long> CountOf(SqlDatabase& db, const std::string& sql, const SqlParams& params) {
  const Recordset rows = db.OpenRecordset(sql, params);
  if (!rows.Ok() || rows.Eof()) return std::nullopt;
  return rows.Field(0).AsInt();
}

std::string PhraseId(const std::string& prefix, long long number) {
  char digits[32];
  // This only pads: 42 with "wrd" gives "wrd000042", while 1234567 keeps all seven digits.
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
