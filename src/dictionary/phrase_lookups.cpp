#include "dictionary/phrase_lookups.h"

#include "dictionary/lookup_support.h"

namespace orunel {

int CountPhrasesStartingWith(Dictionary& dictionary, const std::string& text) {
  return lookup_support::Count(dictionary, "SELECT count(*) FROM phrase WHERE eword LIKE ? ESCAPE '\\'",
                               {EscapeLike(text) + "%"});
}

int CountPhrasesMatching(Dictionary& dictionary, const std::string& expression) {
  return lookup_support::Count(dictionary, "SELECT count(*) FROM phrase WHERE eword LIKE ? ESCAPE '\\'",
                               {EscapeLike(expression)});
}

std::optional<std::string> FirstPhraseId(Dictionary& dictionary, const std::string& expression) {
  SqlDatabase* db = lookup_support::Connection(dictionary);
  if (!db) return std::nullopt;
  const Recordset rows =
      db->OpenRecordset("SELECT prepid FROM phrase WHERE eword LIKE ? ESCAPE '\\' ORDER BY rowid LIMIT 1",
                        {EscapeLike(expression)});
  if (rows.Eof()) return std::nullopt;
  return rows.Field(0).AsText();
}

}  // namespace orunel
