#pragma once
// The keys the forms generate for entries of several words: a prefix ("wrd" from the noun form,
// "pap" from the phrase form) and six digits (all of them above 999999), with "s" after them for
// the plural. The shipped dictionary holds such keys too, not only as whole ids of table phrase
// ("the wrd083021" stands for "the meeting"): a new key must be one that no row of any table uses,
// or the new entry takes an old entry's meaning.
#include <optional>
#include <string>

namespace orunel {

class SqlDatabase;

// The number of a key no row uses: one above the largest number that follows the prefix anywhere
// in any text of any table (a key inside "the wrd083021" counts, and so does a plural's), checked
// once more for the key and its plural. Run it in the save's transaction, so that the key is still
// free when the rows are written. nullopt, the reason in why, when a table cannot be read.
std::optional<long long> FreshKeyNumber(SqlDatabase& db, const std::string& prefix, std::string* why);

// True when a text of some row holds the key as a word of its own (equal to it, or set apart by
// blanks); nullopt when a table cannot be read.
std::optional<bool> KeyInUse(SqlDatabase& db, const std::string& key);

}  // namespace orunel
