/*
 * Maps each table and column pair to one fixed SQL text, then runs it with the word bound as its
 * only parameter. Rows come back in rowid order.
 */
#include "engine/clause/dictionary_lookup.h"

namespace orunel {
namespace {

// Fixed statement texts, so that the connection's statement cache serves every lookup.
const char* LookupSql(LookupTable table, LookupColumn column) {
  // A column other than Eword selects the altword query.
  const bool byEword = column == LookupColumn::Eword;
  switch (table) {
    case LookupTable::Word:
      return byEword ? "SELECT * FROM word WHERE eword = ? ORDER BY rowid"
                     : "SELECT * FROM word WHERE altword = ? ORDER BY rowid";
    case LookupTable::Ambigue:
      return byEword ? "SELECT * FROM ambigue WHERE eword = ? ORDER BY rowid"
                     : "SELECT * FROM ambigue WHERE altword = ? ORDER BY rowid";
    case LookupTable::User:
      return byEword ? "SELECT * FROM user WHERE eword = ? ORDER BY rowid"
                     : "SELECT * FROM user WHERE altword = ? ORDER BY rowid";
  }
  return "";
}

}  // namespace

Recordset LookupRows(Dictionary& dictionary, LookupTable table, LookupColumn column,
                     const std::string& word) {
  // With no open connection, an empty Recordset comes back and no query is run.
  if (!dictionary.DictDb) return Recordset();
  return dictionary.DictDb->OpenRecordset(LookupSql(table, column), {word});
}

}  // namespace orunel
