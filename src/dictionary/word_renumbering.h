#pragma once
// "Gen Id.": renumbers the wordids of table `word` 1, 2, 3 ... in the order of the English words.
// The rows that share a wordid (the forms of one verb) keep sharing one new number, given where the
// first of them comes in that order; the rows of `verb`, `verbold`, `compverb`, `resverb`,
// `natverb` and `verbtrait` follow their word. A row there whose wordid no `word` row has would end up tied
// to another word, so such a dictionary is refused as it is. All of it is one transaction.
#include <string>

namespace orunel {

class SqlDatabase;

struct RenumberResult {
  enum class Outcome { Renumbered, EmptyWordTable, Refused, Failed };
  Outcome outcome = Outcome::Failed;
  long long words = 0;  // the number of wordids given out
  std::string reason;
};

RenumberResult RenumberWordIds(SqlDatabase& db);

}  // namespace orunel
