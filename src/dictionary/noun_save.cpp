/*
 * Builds and saves noun-form entries. The code functions turn the form's choices into nid, evid
 * and oid, and NounKeyFor decides whether the English text is stored as itself or under a phrase
 * id. SaveNewNoun writes any needed phrase rows and a word row in one MaintenanceSave transaction.
 * SaveNounSense adds an ambigue row once HasMeaning finds the meaning new. Each write step leaves
 * what it chose in locals, and the read-back counts against those.
 */
#include "dictionary/noun_save.h"

#include <cmath>

#include "dictionary/generated_keys.h"
#include "dictionary/maintenance_save.h"
#include "platform/sql_database.h"

namespace orunel {
namespace {

constexpr const char* kWordPrefix = "wrd";

bool HasBlank(const std::string& text) {
  return text.find(' ') != std::string::npos;
}

// altword as stored: the plural key, or a single blank when there is none.
std::string AltwordOf(const std::string& pluralKey) {
  return pluralKey.empty() ? " " : pluralKey;
}

// The next wordid: one above the highest; 1 for an empty table; nullopt when the query fails.
std::optional<long long> NextWordId(SqlDatabase& db) {
  const Recordset rows = db.OpenRecordset("SELECT max(wordid) FROM word");
  if (!rows.Ok()) return std::nullopt;
  const SqlValue highest = rows.Eof() ? SqlValue() : rows.Field(0);
  if (highest.IsNull()) return 1;
  // max(wordid) is read as a double and floored, so a stored 41 or 41.0 both give 42.
  return static_cast<long long>(std::floor(highest.AsDouble())) + 1;
}

bool InsertPhrase(SqlDatabase& db, const std::string& text, const std::string& id) {
  return db.Execute("INSERT INTO phrase (eword, prepid) VALUES (?, ?)", {text, id});
}

int CountPhrase(SqlDatabase& db, const std::string& text, const std::string& id) {
  // A count that cannot be run reads as 0, so callers treat the phrase row as absent.
  return static_cast<int>(
      CountOf(db, "SELECT count(*) FROM phrase WHERE eword = ? AND prepid = ?", {text, id}).value_or(0));
}

}  // namespace

NounCodes NounCodesFor(NounNumberChoice number, NounClassChoice nounClass) {
  const bool plural = number == NounNumberChoice::Plural;
  switch (nounClass) {
    case NounClassChoice::None:
      // Every plural gives {7, 1, 0} except PlaceOrThing's {7, 2, 0}; a singular takes its class's
      // own nid, e.g. Female gives {6, 0, 0}.
      return plural ? NounCodes{7, 1, 0} : NounCodes{0, 0, 0};
    case NounClassChoice::Male:
      return plural ? NounCodes{7, 1, 0} : NounCodes{5, 0, 0};
    case NounClassChoice::Female:
      return plural ? NounCodes{7, 1, 0} : NounCodes{6, 0, 0};
    case NounClassChoice::CommonGender:
      return plural ? NounCodes{7, 1, 0} : NounCodes{7, 0, 0};
    case NounClassChoice::NonHuman:
      return plural ? NounCodes{7, 1, 0} : NounCodes{8, 1, 0};
    case NounClassChoice::PlaceOrThing:
      return plural ? NounCodes{7, 2, 0} : NounCodes{8, 2, 0};
  }
  return {};
}

NounCodes EntryCodes(NounWordClass wordClass, bool hasPlural, NounNumberChoice number,
                     NounClassChoice nounClass) {
  // A plural makes the entry a noun whatever its word class: an adjective with a plural gets
  // NounCodesFor, not {0, 0, 2}.
  if (hasPlural) return NounCodesFor(number, nounClass);
  switch (wordClass) {
    case NounWordClass::Adjective:
      return {0, 0, 2};
    case NounWordClass::Article:
      return {0, 0, 0};
    case NounWordClass::Adverb:
      return {0, 0, 3};
    case NounWordClass::Noun:
    case NounWordClass::None:
      break;
  }
  // Noun and None fall through to here, so a singular noun with no class chosen gets {0, 0, 0}.
  return NounCodesFor(number, nounClass);
}

NounKey NounKeyFor(SqlDatabase& db, const std::string& english) {
  if (!HasBlank(english)) return {false, english};
  // eword is nullopt when table phrase has no "wrd" id for the text yet.
  return {true, ExistingPhraseId(db, english, kWordPrefix)};
}

std::optional<bool> WordKeyExists(SqlDatabase& db, const std::string& eword) {
  const auto count = CountOf(db, "SELECT count(*) FROM word WHERE eword = ?", {eword});
  if (!count) return std::nullopt;
  return *count > 0;
}

std::string FirstTword(SqlDatabase& db, const std::string& eword) {
  const Recordset rows =
      db.OpenRecordset("SELECT tword FROM word WHERE eword = ? ORDER BY rowid LIMIT 1", {eword});
  return rows.Ok() && !rows.Eof() ? rows.Field(0).AsText() : std::string();
}

WriteResult SaveNewNoun(SqlDatabase& db, const NounEntry& entry) {
  // Decided in the transaction, read back after it.
  std::string eword = entry.english;
  std::string pluralKey = entry.plural;
  long long wordid = 0;
  int phraseRows = 0;

  const auto write = [&](SqlDatabase& conn) -> WriteResult {
    // Reset at the start of each call of write, so the read-back sees only the rows this run
    // added.
    phraseRows = 0;
    const NounKey key = NounKeyFor(conn, entry.english);
    if (key.multiWord) {
      std::string id;
      if (key.eword) {
        id = *key.eword;
      } else {
        std::string why;
        const auto number = FreshKeyNumber(conn, kWordPrefix, &why);
        if (!number) return WriteResult::Failed("no new phrase id could be chosen: " + why);
        // E.g. number 12 gives "wrd000012", which is stored with the English text as a new phrase
        // row.
        id = PhraseId(kWordPrefix, *number);
        if (!InsertPhrase(conn, entry.english, id)) return WriteResult::Failed("");
        ++phraseRows;
      }
      eword = id;
      pluralKey.clear();
      if (!entry.plural.empty()) {
        // The plural stands under the entry's id plus "s" ("wrd000012s"); its phrase row is added
        // only when it is not already there.
        pluralKey = id + "s";
        if (CountPhrase(conn, entry.plural, pluralKey) == 0) {
          if (!InsertPhrase(conn, entry.plural, pluralKey)) return WriteResult::Failed("");
          ++phraseRows;
        }
      }
    }
    const auto next = NextWordId(conn);
    if (!next) return WriteResult::Failed("the next word id could not be read: " + conn.LastError());
    wordid = *next;
    const NounCodes& c = entry.codes;
    if (!conn.Execute("INSERT INTO word (eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid) "
                      "VALUES (?, ?, 0, ?, ?, 0, ?, 0, ?, ?)",
                      {eword, entry.tword, c.nid, c.evid, c.oid, AltwordOf(pluralKey), wordid}))
      return WriteResult::Failed("");
    // One word row plus the phrase rows added: a new id with a new plural gives 3, and a reused id
    // whose plural row exists gives 1.
    return WriteResult::Written(1 + phraseRows);
  };
  const auto readBack = [&](SqlDatabase& conn) {
    const NounCodes& c = entry.codes;
    int found =
        static_cast<int>(CountOf(conn,
                                 "SELECT count(*) FROM word WHERE eword = ? AND tword = ? AND nid = ? "
                                 "AND evid = ? AND oid = ? AND altword = ? AND wordid = ?",
                                 {eword, entry.tword, c.nid, c.evid, c.oid, AltwordOf(pluralKey), wordid})
                             .value_or(0));
    // The phrase rows this save added (a multi-word entry's id and plural id).
    if (phraseRows > 0) {
      // The min keeps phrase rows that were there before from raising the total. With a new id but
      // an existing plural row, phraseRows is 1 while the two counts give 2, so 1 is added,
      // matching Written(2).
      found += std::min(phraseRows,
                        CountPhrase(conn, entry.english, eword) + CountPhrase(conn, entry.plural, pluralKey));
    }
    return found;
  };
  return MaintenanceSave::Run(db, write, readBack);
}

std::optional<bool> HasMeaning(SqlDatabase& db, const std::string& eword, const std::string& tword) {
  // The numbered parameters ?1 and ?2 let both subqueries share the two values, and the sum covers
  // both word and ambigue.
  const auto count = CountOf(db,
                             "SELECT (SELECT count(*) FROM word WHERE eword = ?1 AND tword = ?2) + "
                             "(SELECT count(*) FROM ambigue WHERE eword = ?1 AND tword = ?2)",
                             {eword, tword});
  if (!count) return std::nullopt;
  return *count > 0;
}

WriteResult SaveNounSense(SqlDatabase& db, const std::string& eword, const NounEntry& entry) {
  // Checked on db before the transaction, so a known meaning or an unreadable count writes
  // nothing.
  const std::optional<bool> known = HasMeaning(db, eword, entry.tword);
  if (!known) return WriteResult::Failed(DictionaryFailureReason(db));
  if (*known) return WriteResult::Failed("'" + eword + "' already has this meaning");
  // A multi-word key's plural stands under its own id.
  const std::string pluralKey =
      entry.plural.empty() ? std::string() : (HasBlank(entry.english) ? eword + "s" : entry.plural);
  const NounCodes& c = entry.codes;
  const SqlParams values{eword, entry.tword, c.nid, c.evid, c.oid, AltwordOf(pluralKey)};
  const auto write = [&](SqlDatabase& conn) -> WriteResult {
    if (!conn.Execute("INSERT INTO ambigue (eword, tword, vid, nid, evid, pid, oid, tense, altword, tsno) "
                      "VALUES (?, ?, 0, ?, ?, 0, ?, 0, ?, -1)",
                      values))
      return WriteResult::Failed("");
    return WriteResult::Written(1);
  };
  const auto readBack = [&](SqlDatabase& conn) {
    // LastInsertRowId narrows the count to the row just inserted, so a success reads back exactly
    // 1, matching Written(1).
    const long long rowid = conn.LastInsertRowId();
    SqlParams params = values;
    params.push_back(rowid);
    return static_cast<int>(
        CountOf(conn,
                "SELECT count(*) FROM ambigue WHERE eword = ? AND tword = ? AND nid = ? AND "
                "evid = ? AND oid = ? AND altword = ? AND tsno = -1 AND rowid = ?",
                params)
            .value_or(0));
  };
  return MaintenanceSave::Run(db, write, readBack);
}

}  // namespace orunel
