#pragma once
// The change-meaning dialog's save: the word's meaning rows of table word take the new Tamil text.
// Its marker rows (tword " " for a verb form, "N" for an ambiguity marker) keep theirs.
#include <string>

#include "dictionary/dictionary_writer.h"

namespace orunel {

class SqlDatabase;

// Refuses an empty (or all blank) meaning and a word without meaning rows.
WriteResult ChangeMeaning(SqlDatabase& db, const std::string& eword, const std::string& tword);

// The meaning the dialog shows: the tword of the word's last meaning row ("" when none).
std::string CurrentMeaning(SqlDatabase& db, const std::string& eword);

}  // namespace orunel
