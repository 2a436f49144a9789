#pragma once
// What the lookups of this folder share: the connection they read through and their counts.
// Not for use outside src/dictionary.
#include "dictionary/dictionary_db.h"
#include "platform/sql_database.h"

namespace orunel::lookup_support {

// The shared connection, or nullptr while the dictionary is not open.
inline SqlDatabase* Connection(Dictionary& dictionary) {
  return dictionary.DictDb.get();
}

// The count a count(*) query gives; 0 when the dictionary is not open or the query fails.
// While reads are held the count is remembered as a number (SqlDatabase::ReadLookup).
inline int Count(Dictionary& dictionary, const SqlQuery& query, const SqlParams& params) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return 0;
  return db->ReadLookup<int>(query, params, [](const Recordset& rows) {
    return rows.Eof() || rows.FieldCount() == 0 ? 0 : static_cast<int>(rows.Field(0).AsInt());
  });
}

}  // namespace orunel::lookup_support
