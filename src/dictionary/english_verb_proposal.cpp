#include "dictionary/english_verb_proposal.h"

#include <optional>

#include "dictionary/lookup_support.h"
#include "dictionary/verb_save.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// Prefixes that leave a verb's forms as they are: overeat, undergo, withdraw, mistake, rebuild.
constexpr const char* kVerbPrefixes[] = {"counter", "under", "inter", "over", "with", "fore", "out",
                                         "mis",     "un",    "re",    "be",   "up",   "by"};

// The stored past, past participle, present participle and -s form of a present form the dictionary
// holds as a verb (forms[1] to forms[4]); nothing when it holds none or lacks a past.
std::optional<EnglishVerbForms> StoredForms(SqlDatabase& db, const std::string& present) {
  const Recordset head = db.OpenRecordset(
      "SELECT wordid, altword FROM word WHERE eword = ? AND vid > 0 AND tense = 0 AND "
      "(wordid IN (SELECT Wordid FROM verb) OR wordid IN (SELECT Wordid FROM verbold)) "
      "ORDER BY rowid LIMIT 1",
      {present});
  if (head.Eof()) return std::nullopt;
  EnglishVerbForms forms;
  forms[0] = present;
  forms[4] = TrimmedBlanks(head.Field(1).AsText());
  Recordset rows = db.OpenRecordset(
      "SELECT eword, tense FROM word WHERE wordid = ? AND vid > 0 AND tense IN (1, 2, 3) ORDER BY rowid",
      {head.Field(0)});
  for (; !rows.Eof(); rows.MoveNext()) {
    const auto tense = static_cast<size_t>(rows.Field(1).AsInt());
    if (forms[tense].empty()) forms[tense] = rows.Field(0).AsText();
  }
  if (forms[1].empty()) return std::nullopt;
  if (forms[2].empty()) forms[2] = forms[1];
  return forms;
}

}  // namespace

bool DictionaryHoldsVerb(Dictionary& dictionary, const std::string& present) {
  SqlDatabase* db = lookup_support::Connection(dictionary);
  return db && IsVerbAlready(*db, present);
}

bool ProposeEnglishForms(Dictionary& dictionary, std::string InVerb, EnglishVerbForms& forms) {
  TrimBlanks(InVerb);
  if (!FillEnglishForms(InVerb, forms)) return false;
  SqlDatabase* db = lookup_support::Connection(dictionary);
  if (!db) return true;
  std::string lower = InVerb;
  for (char& c : lower) c = LowerAscii(c);
  std::optional<EnglishVerbForms> stored = StoredForms(*db, InVerb);
  std::string prefix;
  for (const char* candidate : kVerbPrefixes) {
    if (stored) break;
    const std::string head = candidate;
    if (lower.size() < head.size() + 2 || lower.compare(0, head.size(), head) != 0) continue;
    prefix = InVerb.substr(0, head.size());
    stored = StoredForms(*db, InVerb.substr(head.size()));
  }
  if (!stored) return true;
  for (size_t i = 1; i < forms.size(); ++i)
    if (!(*stored)[i].empty()) forms[i] = prefix + (*stored)[i];
  return true;
}

}  // namespace orunel
