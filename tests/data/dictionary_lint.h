#pragma once
// Consistency checks over a compiled dictionary. Each returns one readable line per problem found.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sql_database.h"

namespace orunel::testing {

// Verb-form rows (vid 1 or 2) whose wordid has neither a verb nor a verbold row: the translator
// would conjugate them as "do". Rows without a wordid must be the copula or an auxiliary.
std::vector<std::string> VerbRowsWithoutRoot(SqlDatabase& db);

// Forms of one verb (a row of the verb list: present, past, past participle, present participle,
// third person) found on word rows of different wordids.
std::vector<std::string> VerbFormsSplitOverWordIds(SqlDatabase& db, const std::filesystem::path& verbList);

// Phrase ids whose words have no word row (by eword, or by altword for a plural id) to translate them.
std::vector<std::string> PhraseIdsWithoutWordRow(SqlDatabase& db);

// Verb rows marked N (the English word is also a noun) without a non-verb sense in ambigue, and
// such senses whose tsno is not -1: the sentence translator offers the noun reading only then.
std::vector<std::string> HomographsWithoutNounSense(SqlDatabase& db);

// Rows of word or ambigue that repeat an English word with the same codes (and sense number).
std::vector<std::string> DuplicateRows(SqlDatabase& db);

}  // namespace orunel::testing
