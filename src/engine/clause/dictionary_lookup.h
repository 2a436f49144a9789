#pragma once
// The engine's word queries on the shared dictionary connection. The word is always a bound
// parameter; the first row returned is the first row stored.
#include <string>

#include "dictionary/dictionary_db.h"
#include "platform/recordset.h"

namespace orunel {

enum class LookupTable { Word, Ambigue, User };
enum class LookupColumn { Eword, Altword };

// The rows of the table whose column equals the word (without regard to case), in stored order.
// Empty when the dictionary is not open or the query fails.
Recordset LookupRows(Dictionary& dictionary, LookupTable table, LookupColumn column, const std::string& word);

}  // namespace orunel
