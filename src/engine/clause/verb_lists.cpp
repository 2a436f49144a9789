#include "engine/clause/verb_lists.h"

#include <cstdlib>

#include "engine/clause/dictionary_lookup.h"
#include "engine/clause/numeric_text.h"

namespace orunel {
namespace {

// Replaces an English word by its word id; false when it has none.
bool ResolveWordId(Dictionary& dictionary, std::string& wordid) {
  Recordset rows = LookupRows(dictionary, LookupTable::Word, LookupColumn::Eword, wordid);
  if (rows.Bof()) rows = LookupRows(dictionary, LookupTable::Word, LookupColumn::Altword, wordid);
  if (rows.Bof()) return false;
  const SqlValue id = rows.Field("wordid");
  if (id.IsNull() || id.AsText().empty()) return false;
  wordid = id.AsText();
  return true;
}

bool IsListed(Dictionary& dictionary, const char* countSql, std::string& wordid) {
  if (!IsNumericText(wordid) && !ResolveWordId(dictionary, wordid)) return false;
  // A word id written back may still not be a number (a hand-edited row): it lists nothing.
  if (!IsNumericText(wordid) || !dictionary.DictDb) return false;
  const double id = std::strtod(wordid.c_str(), nullptr);
  return dictionary.DictDb->Scalar(countSql, {id}).AsInt() > 0;
}

}  // namespace

bool ResVerb(Dictionary& dictionary, std::string& Wordid) {
  return IsListed(dictionary, "SELECT count(*) FROM resverb WHERE wordid = ?", Wordid);
}

bool NatVerb(Dictionary& dictionary, std::string& Wordid) {
  return IsListed(dictionary, "SELECT count(*) FROM natverb WHERE wordid = ?", Wordid);
}

}  // namespace orunel
