/*
 * Lists the `user` rows with an nid above 0 for the transfer tool and moves one of them, by rowid,
 * into `word` through MaintenanceSave::Run. The write step reads the row's eword, copies the
 * columns of kRowColumns with INSERT … SELECT, then deletes the source row. The verify step uses
 * the captured eword to confirm that the row has left `user` and that `word` holds the English
 * word.
 */
#include "dictionary/user_transfer.h"

#include "dictionary/maintenance_save.h"
#include "platform/sql_database.h"

namespace orunel {
namespace {

// The same list names both sides of INSERT … SELECT, so the columns pair up by place; a `user`
// column not listed here is not copied.
constexpr const char* kRowColumns = "eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid";

}  // namespace

std::vector<UserRow> TransferableUserRows(SqlDatabase& db) {
  std::vector<UserRow> rows;
  Recordset user =
      db.OpenRecordset("SELECT rowid, eword, tword, nid FROM user WHERE nid > 0 ORDER BY eword, rowid");
  for (; !user.Eof(); user.MoveNext())
    rows.push_back(
        {user.Field(0).AsInt(), user.Field(1).AsText(), user.Field(2).AsText(), user.Field(3).AsText()});
  return rows;
}

WriteResult TransferUserRow(SqlDatabase& db, long long rowid) {
  std::string eword;
  return MaintenanceSave::Run(
      db,
      [&](SqlDatabase& conn) {
        const Recordset row = conn.OpenRecordset("SELECT eword FROM user WHERE rowid = ?", {rowid});
        if (!row.Ok()) return WriteResult::Failed("");
        // Reading the eword first reports a row that has already gone and gives the verify step
        // the word to look for.
        if (row.Eof()) return WriteResult::Failed("the word is no longer in table user");
        eword = row.Field(0).AsText();
        if (!conn.Execute(std::string("INSERT INTO word (") + kRowColumns + ") SELECT " + kRowColumns +
                              " FROM user WHERE rowid = ?",
                          {rowid}) ||
            conn.Changes() != 1)
          return WriteResult::Failed("");
        if (!conn.Execute("DELETE FROM user WHERE rowid = ?", {rowid}) || conn.Changes() != 1)
          return WriteResult::Failed("");
        return WriteResult::Written(1);
      },
      [&](SqlDatabase& conn) {
        const long long gone = conn.Scalar("SELECT count(*) FROM user WHERE rowid = ?", {rowid}).AsInt();
        const long long copied = conn.Scalar("SELECT count(*) FROM word WHERE eword = ?", {eword}).AsInt();
        // Any `word` row with that eword counts, so an earlier row with the same English word also
        // satisfies the check.
        return gone == 0 && copied > 0 ? 1 : 0;
      });
}

}  // namespace orunel
