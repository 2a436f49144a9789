#include "dictionary/abbreviation_lookups.h"

#include "dictionary/lookup_support.h"

namespace orunel {

std::optional<std::string> AbbreviationReading(Dictionary& dictionary, const std::string& text) {
  SqlDatabase* db = lookup_support::Connection(dictionary);
  if (!db) return std::nullopt;
  static const SqlQuery query("SELECT tword FROM appint WHERE eword = ? ORDER BY rowid LIMIT 1");
  const Recordset rows = db->OpenRecordset(query, {text});
  if (rows.Eof()) return std::nullopt;
  return rows.Field(0).AsText();
}

}  // namespace orunel
