#pragma once
// The noun form's record side: word rows read by wordid or English word, the wordid range, and the
// modify and delete of one row by wordid, each change one transaction read back before success.
#include <optional>
#include <string>

#include "dictionary/dictionary_writer.h"
#include "dictionary/meaning_list.h"
#include "dictionary/noun_save.h"

namespace orunel {

class SqlDatabase;

struct WordRecordRow {
  MeaningRow row;
  long long wordid = 0;
};

struct WordIdRange {
  long long count = 0;
  long long lowest = 0;
  long long highest = 0;
};

// nullopt when the table cannot be read.
std::optional<WordIdRange> WordIds(SqlDatabase& db);
std::optional<long long> CountAllWords(SqlDatabase& db);
// The first row with the wordid or the English word; nullopt when there is none.
std::optional<WordRecordRow> WordRecordById(SqlDatabase& db, long long wordid);
std::optional<WordRecordRow> WordRecordByEword(SqlDatabase& db, const std::string& eword);

// Rewrites the row with the wordid: English, Tamil, codes and altword (a blank when no plural).
WriteResult UpdateNounRecord(SqlDatabase& db, long long wordid, const NounEntry& entry);
// Deletes the word rows with the wordid (rows of ambigue and phrase stay).
WriteResult DeleteWordRecord(SqlDatabase& db, long long wordid);

}  // namespace orunel
