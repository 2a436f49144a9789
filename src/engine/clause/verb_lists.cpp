#include "engine/clause/verb_lists.h"

#include <cstdlib>

#include "dictionary/verb_lookups.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/numeric_text.h"

namespace orunel {
namespace {

// Replaces an English word by its word id; false when it has none.
bool ResolveWordId(Dictionary& dictionary, std::string& wordid) {
  std::optional<WordRow> row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, wordid);
  if (!row) row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Altword, wordid);
  if (!row) return false;
  const SqlValue& id = row->wordid;
  if (id.IsNull() || id.AsText().empty()) return false;
  wordid = id.AsText();
  return true;
}

bool IsListed(Dictionary& dictionary, bool (*listedIn)(Dictionary&, double), std::string& wordid) {
  if (!IsNumericText(wordid) && !ResolveWordId(dictionary, wordid)) return false;
  // A word id written back may still not be a number (a hand-edited row): it lists nothing.
  if (!IsNumericText(wordid)) return false;
  return listedIn(dictionary, std::strtod(wordid.c_str(), nullptr));
}

}  // namespace

bool ResVerb(Dictionary& dictionary, std::string& Wordid) {
  return IsListed(dictionary, ListedInResverb, Wordid);
}

bool NatVerb(Dictionary& dictionary, std::string& Wordid) {
  return IsListed(dictionary, ListedInNatverb, Wordid);
}

}  // namespace orunel
