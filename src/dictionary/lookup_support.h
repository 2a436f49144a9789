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
inline int Count(Dictionary& dictionary, const SqlQuery& query, const SqlParams& params) {
  SqlDatabase* db = Connection(dictionary);
  return db ? static_cast<int>(db->Scalar(query, params).AsInt()) : 0;
}

}  // namespace orunel::lookup_support
