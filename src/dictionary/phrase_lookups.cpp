#include "dictionary/phrase_lookups.h"

#include "dictionary/lookup_support.h"

namespace orunel {

// eword is COLLATE NOCASE, which folds the ASCII letters as LIKE does, so an equality and a range
// on the index give what a LIKE on literal text gave; and unlike a LIKE with a parameter, they
// keep their prepared plan. The range ends at the text followed by the last code point, above
// every character that can follow it.
int CountPhrasesStartingWith(Dictionary& dictionary, const std::string& text) {
  static const SqlQuery query(
      "SELECT count(*) FROM phrase WHERE eword >= ?1 AND eword < ?1 || char(1114111)");
  return lookup_support::Count(dictionary, query, {text});
}

int CountPhrasesMatching(Dictionary& dictionary, const std::string& expression) {
  static const SqlQuery query("SELECT count(*) FROM phrase WHERE eword = ?");
  return lookup_support::Count(dictionary, query, {expression});
}

std::optional<std::string> FirstPhraseId(Dictionary& dictionary, const std::string& expression) {
  SqlDatabase* db = lookup_support::Connection(dictionary);
  if (!db) return std::nullopt;
  static const SqlQuery query("SELECT prepid FROM phrase WHERE eword = ? ORDER BY rowid LIMIT 1");
  const Recordset rows = db->OpenRecordset(query, {expression});
  if (rows.Eof()) return std::nullopt;
  return rows.Field(0).AsText();
}

}  // namespace orunel
