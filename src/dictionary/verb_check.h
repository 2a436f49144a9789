#pragma once
// What the verb checking tool reads: the wordid range of table `verb`, one verb with its English
// present form, the recheck list of `compverb`, and the class its stored codes select.
#include <optional>
#include <string>
#include <vector>

namespace orunel {

class SqlDatabase;

struct WordIdBounds {
  long long min = 0;
  long long max = 0;
};

// The lowest and highest wordid of the table ("verb" or "verbnew"); 0 and 0 when it is empty or
// cannot be read.
WordIdBounds WordIdRangeOf(SqlDatabase& db, const std::string& table);

struct CheckedVerb {
  std::string tword;  // the Tamil root, TAM text, as stored
  int NoOfformat = 0;
  int Intrans = 0;
  int trans = 0;
  // The English present form (the `word` row with the verb's wordid and tense 0), when there is one.
  std::optional<std::string> eword;
  std::optional<long long> englishWordid;
};

// The first `verb` row with this wordid; nullopt when there is none.
std::optional<CheckedVerb> ReadCheckedVerb(SqlDatabase& db, long long wordid);

// The wordids of `compverb`, in the order its rows were written.
std::vector<long long> RecheckWordIds(SqlDatabase& db);

// Copies the `verb` row of this wordid into `compverb`; false when it failed or there is no row.
bool MarkForRecheck(SqlDatabase& db, long long wordid);

// The generator's class arguments for a stored verb: the strong class for NoOfformat 2, and for 3 with
// Intrans 1; else the weak class. Intrans marks the strong special sub-class, trans the weak one.
struct CheckClass {
  int Transitive = 0;
  int SPTrans = 0;
  bool operator==(const CheckClass&) const = default;
};
CheckClass FreshCheckClass(int NoOfformat, int Intrans, int trans);

}  // namespace orunel
