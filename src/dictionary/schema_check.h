#pragma once
// Checks an opened database against the tables the readers expect, so that a file of another
// shape is refused with a reason instead of giving silently wrong translations.
#include <string>
#include <vector>

#include "dictionary/dictionary_schema.h"

namespace orunel {

class SqlDatabase;

// "" when every table exists as a table with its columns by name in their order (readers use
// positions), the file holds no trigger (a trigger could change rows behind a save's back) and,
// when readRows, no number column holds text; otherwise what is wrong, e.g. "table word has no
// column tword". Without readRows only the schema is read, which costs no table scan.
std::string SchemaProblem(SqlDatabase& db, const std::vector<TableSpec>& tables, bool readRows = true);

// "" when SQLite's quick integrity check finds the file sound, else its first finding. Reads
// every page of the file.
std::string IntegrityProblem(SqlDatabase& db);

}  // namespace orunel
