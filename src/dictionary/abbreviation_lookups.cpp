/*
 * Looks up the Tamil reading of an abbreviation in table appint, using only the first matching row
 * by rowid. A row whose Tamil cell fails TamilCellProblem is reported through RefuseRow and gives
 * no reading.
 */
#include "dictionary/abbreviation_lookups.h"

#include "dictionary/lookup_support.h"
#include "dictionary/tamil_cells.h"

namespace orunel {

std::optional<std::string> AbbreviationReading(Dictionary& dictionary, const std::string& text) {
  SqlDatabase* db = lookup_support::Connection(dictionary);
  if (!db) return std::nullopt;
  static const SqlQuery query("SELECT tword FROM appint WHERE eword = ? ORDER BY rowid LIMIT 1");
  const Recordset rows = db->OpenRecordset(query, {text});
  if (rows.Eof()) return std::nullopt;
  std::string reading = rows.Field(0).AsText();
  // RefuseRow notes each row only once, but every later lookup of the same text is still refused
  // here.
  if (const std::string problem = TamilCellProblem(reading); !problem.empty()) {
    dictionary.RefuseRow("appint \"" + text + "\"", problem);
    return std::nullopt;
  }
  return reading;
}

}  // namespace orunel
