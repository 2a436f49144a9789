#pragma once
// Checks an opened database against the tables the readers expect, so that a file of another
// shape is refused with a reason instead of giving silently wrong translations.
#include <string>
#include <vector>

#include "dictionary/dictionary_schema.h"

namespace orunel {

class SqlDatabase;

// "" when every table exists with its columns by name in their order (readers use positions)
// and no number column holds text; otherwise what is wrong, e.g. "table word has no column tword".
std::string SchemaProblem(SqlDatabase& db, const std::vector<TableSpec>& tables);

}  // namespace orunel
