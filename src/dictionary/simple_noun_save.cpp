/*
 * Maps a simple noun's number and class to an nid, checks both `user` and `word` for the English
 * word, and saves one new `user` row through MaintenanceSave::Run. Run is given a write step and a
 * verify step that share rowid: the write step records the inserted row's rowid, and the verify
 * step counts that exact row with the same English, Tamil and nid.
 */
#include "dictionary/simple_noun_save.h"

#include "dictionary/maintenance_save.h"
#include "platform/sql_database.h"

namespace orunel {

int SimpleNounNid(SimpleNounNumber number, SimpleNounClass nounClass) {
  // Plural wins over class: every plural gets 7, whatever the class.
  if (number == SimpleNounNumber::Plural) return 7;
  switch (nounClass) {
    case SimpleNounClass::Masculine:
      return 5;
    case SimpleNounClass::Feminine:
      return 6;
    case SimpleNounClass::PlaceOrThing:
      return 8;
  }
  // Reached only for a class value outside the enum, which then gets masculine's 5.
  return 5;
}

bool SimpleNounExists(SqlDatabase& db, const std::string& english) {
  const SqlValue count = db.Scalar(
      "SELECT (SELECT count(*) FROM user WHERE eword = ?) + (SELECT count(*) FROM word WHERE eword = ?)",
      {english, english});
  return count.AsInt() > 0;
}

WriteResult SaveSimpleNoun(SqlDatabase& db, const std::string& english, const std::string& tamil, int nid) {
  long long rowid = 0;
  return MaintenanceSave::Run(
      db,
      [&](SqlDatabase& conn) {
        if (!conn.Execute("INSERT INTO user (eword, tword, vid, nid, evid, pid) VALUES (?, ?, 0, ?, 0, 0)",
                          {english, tamil, nid}))
          return WriteResult::Failed("");
        // Kept for the verify step, which looks the row up by this rowid.
        rowid = conn.LastInsertRowId();
        return WriteResult::Written(1);
      },
      [&](SqlDatabase& conn) {
        // 1 only when the row the write step inserted is found with the same English, Tamil and
        // nid; 0 otherwise.
        return static_cast<int>(
            conn.Scalar("SELECT count(*) FROM user WHERE rowid = ? AND eword = ? AND tword = ? AND nid = ?",
                        {rowid, english, tamil, nid})
                .AsInt());
      });
}

}  // namespace orunel
