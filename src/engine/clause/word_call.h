#pragma once
// Working values of one con1 call, shared by its phases and dropped when it returns; and the
// small query and join helpers the phases share.
#include <initializer_list>
#include <optional>
#include <string>

#include "dictionary/word_lookups.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/word_records.h"
#include "morphology/verb_letters.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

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
           Constituent constituent, bool toStore)
      : s1(word), vTense(verbTense), Sufstr(nextWord), WrdPos(wrdPos), part(constituent), ToStore(toStore) {}

  std::string& s1;
  const std::string& vTense;
  std::string& Sufstr;
  const int WrdPos;
  const Constituent part;
  const bool ToStore;

  bool HasNext() const { return !Sufstr.empty(); }

  // The current word's values (eword, tword, codes, altword); unset values are 0 or "".
  WordRecord WorkingRow;
  RowCodes NextRow;
  bool NextFoundByAltword = false;
  // The row of the call's own lookup: the next word's row, then the row of each later lookup
  // that takes its place; none when the last lookup found nothing.
  std::optional<WordRow> LookAheadRow;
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
  // A verb of stored stems: its infinitive and verbal participle as stored (விழ, விழுந்து).
  std::string StoredInfinitive;
  // Its present stem (தேவைப்படு), which the verbal noun takes whatever the clause's tense.
  std::string StoredPresentStem;
  std::string StoredParticiple;
  int VerbFormKind = 0;
  bool NextNotListed = false;
  // A negated simple present: "does not eat" is habitual (saappidu-vatillai), "is not" is illai.
  bool PresentNegation = false;

  // A unit of measure after a number (a hundred rupees): no plural, no object ending.
  bool CountedUnit = false;

  // Personal pronouns.
  std::optional<int> PronounSense;
  bool NoPossessiveEnding = false;

  RowCodes TailRow;
};

// Takes the word columns of a dictionary row into the record; a Null column leaves the value as
// it was. withEword: also take eword.
void TakeRow(WordRecord& row, const WordRow& from, bool withEword);
// The codes of the row; a Null column reads as 0, and every code is 0 when there is no row.
RowCodes ReadCodes(const std::optional<WordRow>& row);

// SufAlter and Tamil_Concat on copies, for arguments the caller does not keep.
std::string JoinSuffix(TranslationContext& context, std::string toAlter, std::string suffix, int objecttype);
std::string Concat(std::string first, std::string second);

}  // namespace orunel
