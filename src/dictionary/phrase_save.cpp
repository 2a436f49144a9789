#include "dictionary/phrase_save.h"

#include "dictionary/generated_keys.h"
#include "dictionary/maintenance_save.h"
#include "dictionary/word_codes.h"
#include "platform/sql_database.h"

namespace orunel {
namespace {

constexpr const char* kPhrasePrefix = kPhraseKeyPrefix;
constexpr long long kLastPhraseNumber = 999999;

bool TakesPhraseId(PhraseKind kind, const std::string& english) {
  return kind == PhraseKind::IdiomPhrase || english.find(' ') != std::string::npos;
}

// The preposition or phrase is there already: a one-word preposition as a word row with pid above 0,
// anything else as a "pap" phrase whose id has a word row.
bool AlreadyStored(SqlDatabase& db, bool phraseId, const std::string& english) {
  if (!phraseId)
    return CountOf(db, "SELECT count(*) FROM word WHERE eword = ? AND pid > 0", {english}).value_or(0) > 0;
  return CountOf(db,
                 "SELECT count(*) FROM phrase JOIN word ON word.eword = phrase.prepid "
                 "WHERE phrase.eword = ? AND phrase.prepid LIKE 'pap%'",
                 {english})
             .value_or(0) > 0;
}

// An idiom or phrase is a word of its own, as the shipped ones are (at once: உடனடியாக, an adverb):
// without that, its meaning was taken for a preposition's ending and joined to the word before it
// (விருந்துக்குப் பிறகுத்தலைகீழாக). A preposition's meaning is that ending.
bool InsertMeaning(SqlDatabase& db, PhraseKind kind, const std::string& eword, const std::string& tword) {
  const int oid = kind == PhraseKind::IdiomPhrase ? Oid::Adverb : Oid::Other;
  return db.Execute(
      "INSERT INTO word (eword, tword, vid, nid, evid, pid, oid, tense) VALUES (?, ?, 0, 0, 0, 1, ?, 0)",
      {eword, tword, oid});
}

}  // namespace

WriteResult SavePhrase(SqlDatabase& db, PhraseKind kind, const std::string& english,
                       const std::string& tword) {
  if (english.find_first_not_of(' ') == std::string::npos)
    return WriteResult::Failed("the English text is empty");
  if (tword.find_first_not_of(' ') == std::string::npos)
    return WriteResult::Failed("the Tamil text is empty");
  const bool phraseId = TakesPhraseId(kind, english);
  std::string eword = english;

  const auto write = [&](SqlDatabase& conn) -> WriteResult {
    if (AlreadyStored(conn, phraseId, english))
      return WriteResult::Failed("'" + english + "' is already in the dictionary");
    if (!phraseId)
      return InsertMeaning(conn, kind, english, tword) ? WriteResult::Written(1) : WriteResult::Failed("");
    std::string why;
    const auto number = FreshKeyNumber(conn, kPhrasePrefix, &why);
    if (!number) return WriteResult::Failed("no new phrase id could be chosen: " + why);
    if (*number > kLastPhraseNumber) return WriteResult::Failed("no phrase id is left");
    eword = PhraseId(kPhrasePrefix, *number);
    if (!conn.Execute("INSERT INTO phrase (eword, prepid) VALUES (?, ?)", {english, eword}))
      return WriteResult::Failed("");
    if (!InsertMeaning(conn, kind, eword, tword)) return WriteResult::Failed("");
    return WriteResult::Written(2);
  };
  const auto readBack = [&](SqlDatabase& conn) {
    int found = static_cast<int>(
        CountOf(conn, "SELECT count(*) FROM word WHERE eword = ? AND tword = ? AND pid = 1", {eword, tword})
            .value_or(0));
    if (phraseId)
      found += static_cast<int>(
          CountOf(conn, "SELECT count(*) FROM phrase WHERE eword = ? AND prepid = ?", {english, eword})
              .value_or(0));
    return found;
  };
  return MaintenanceSave::Run(db, write, readBack);
}

WriteResult CopyPhraseMeanings(SqlDatabase& db) {
  long long before = 0;
  int added = 0;
  const auto write = [&](SqlDatabase& conn) -> WriteResult {
    const auto count = CountOf(conn, "SELECT count(*) FROM prewithtam");
    if (!count) return WriteResult::Failed("");
    before = *count;
    // The meaning of an id is its first word row.
    if (!conn.Execute(
            "INSERT INTO prewithtam (ephrase, tphrase, prepid) "
            "SELECT p.eword, (SELECT w.tword FROM word w WHERE w.eword = p.prepid ORDER BY w.rowid LIMIT 1), "
            "p.prepid FROM phrase p "
            "WHERE p.prepid IN (SELECT eword FROM word WHERE pid > 0 AND eword LIKE 'pap%') "
            "AND NOT EXISTS (SELECT 1 FROM prewithtam t WHERE t.ephrase = p.eword AND t.prepid = p.prepid) "
            "ORDER BY p.rowid"))
      return WriteResult::Failed("");
    added = conn.Changes();
    return WriteResult::Written(added);
  };
  const auto readBack = [&](SqlDatabase& conn) {
    return static_cast<int>(CountOf(conn, "SELECT count(*) FROM prewithtam").value_or(0) - before);
  };
  return MaintenanceSave::Run(db, write, readBack);
}

}  // namespace orunel
