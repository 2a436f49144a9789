#pragma once
// The transfer tool's side of table `user`: the rows it steps through (nid above 0, in English-word
// order) and the move of one of them into table `word`, copied column by column and deleted from
// `user` in the same transaction, so that a failed copy deletes nothing.
#include <string>
#include <vector>

#include "dictionary/dictionary_writer.h"

namespace orunel {

class SqlDatabase;

struct UserRow {
  long long rowid = 0;  // the row's own key in `user`
  std::string eword;
  std::string tword;  // TAM text
  std::string nid;    // as stored, "" for none
};

// The `user` rows whose nid is above 0, ordered by English word; empty when none or unreadable.
std::vector<UserRow> TransferableUserRows(SqlDatabase& db);

// Moves the one `user` row with this rowid into `word`.
WriteResult TransferUserRow(SqlDatabase& db, long long rowid);

}  // namespace orunel
