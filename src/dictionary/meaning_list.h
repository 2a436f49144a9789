#pragma once
// The further meanings of a word in table ambigue, as the meaning dialogs list them.
#include <string>
#include <vector>

namespace orunel {

class Recordset;
class SqlDatabase;

// One meaning of a word: the word or ambigue row's columns. The engine's word record
// (engine/clause/word_records.h) is the same type: the English word, the Tamil produced for it
// and the codes of the meaning chosen.
struct MeaningRow {
  std::string eword;  // the English word as looked up; empty in an empty record
  std::string tword;  // TAM text
  int vid = 0;
  int nid = 0;
  int evid = 0;
  int pid = 0;
  int oid = 0;
  int tense = 0;
  std::string altword;

  bool operator==(const MeaningRow&) const = default;
};

// The ambigue rows whose eword is the word, whatever their tsno, in stored order; with alsoAltword
// also the rows reached through their altword (a plural). Empty when the query fails.
// The meaning columns of the recordset's current row (a word or ambigue row).
MeaningRow ReadMeaningRow(const Recordset& rows);

std::vector<MeaningRow> AmbigueMeanings(SqlDatabase& db, const std::string& word, bool alsoAltword);

}  // namespace orunel
