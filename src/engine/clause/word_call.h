#pragma once
// Working values of one con1 call, shared by its phases and dropped when it returns; and the
// small query and join helpers the phases share.
#include <initializer_list>
#include <optional>
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/english_text.h"
#include "engine/clause/word_records.h"
#include "morphology/verb_letters.h"
#include "platform/recordset.h"

namespace orunel {

struct TranslationContext;

// vid, nid, evid, pid and oid of a row; all 0 when there is no row.
struct RowCodes {
  int vid = 0;
  int nid = 0;
  int evid = 0;
  int pid = 0;
  int oid = 0;
  bool found = false;
};

struct WordCall {
  WordCall(std::string& word, const std::string& verbTense, std::string& nextWord, int wrdPos,
           int constituent, bool toStore)
      : s1(word), vTense(verbTense), Sufstr(nextWord), WrdPos(wrdPos), part(constituent), ToStore(toStore) {}

  std::string& s1;
  const std::string& vTense;
  std::string& Sufstr;
  const int WrdPos;
  const int part;
  const bool ToStore;

  bool HasNext() const { return !Sufstr.empty(); }

  // The current word's values (eword, tword, codes, altword); unset values are 0 or "".
  WordRecord WorkingRow;
  RowCodes NextRow;
  bool NextFoundByAltword = false;
  // The row of the call's own recordset: the next word's row, then each later query that uses it.
  Recordset LookAheadRow;
  bool FoundByAltword = false;
  bool FromHeldWord = false;
  std::string WorkingTamil;
  std::string result;
  // The word as it stood when the lookup found oid 5 (a question word); empty otherwise.
  std::optional<std::string> questionWord;

  // Person, number and gender for the generator, and the verb's word id.
  int Person = 0;
  int Cnt = 0;
  int Gender = 0;
  long long verbWordId = 0;

  // Verb setting and form choice.
  std::string root;
  int Transitive = 0;
  int SPTrans = 0;
  int Conti = 0;
  int Perfect = 0;
  int Voice = 0;
  bool StoredStemPath = false;
  int VerbFormKind = 0;
  bool NextNotListed = false;

  // Personal pronouns.
  std::optional<int> PronounSense;
  bool NoPossessiveEnding = false;

  RowCodes TailRow;
};

// Reads the word columns of the recordset's current row; a column absent or Null leaves the
// value as it was. withEword: also take eword.
void TakeRow(WordRecord& row, const Recordset& rows, bool withEword);
RowCodes ReadCodes(const Recordset& rows);
int FieldInt(const Recordset& rows, const char* name);
bool HasRow(const Recordset& rows);

// Rows of ambigue whose eword or altword equals the word, with tsno n (any tsno when empty).
Recordset AmbigueRows(Dictionary& dictionary, const std::string& word, std::optional<int> tsno);
// The first matching row of word by eword, else word by altword (byAltword set), else user.
Recordset FindWordRow(Dictionary& dictionary, const std::string& word, bool& byAltword);
long long CountRows(Dictionary& dictionary, const std::string& sql, const SqlParams& params);

// SufAlter and Tamil_Concat on copies, for arguments the caller does not keep.
std::string JoinSuffix(TranslationContext& context, std::string toAlter, std::string suffix, int objecttype);
std::string Concat(std::string first, std::string second);

}  // namespace orunel
