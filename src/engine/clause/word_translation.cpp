/*
 * Runs con1 as a fixed order of phases over one WordCall holding that call's working values, while
 * the shared WordContext carries state from one call to the next.
 */
#include "engine/clause/word_translation.h"

#include "dictionary/word_codes.h"
#include "engine/clause/word_call.h"

namespace orunel {

std::string WordTranslator::con1(std::string& s1, const std::string& vTense, std::string& Sufstr, int WrdPos,
                                 Constituent part, const std::string& /*wPos*/, bool ToStore) {
  WordContext& word = context_.Word;
  WordCall call(s1, vTense, Sufstr, WrdPos, part, ToStore);

  // IsNoun holds only within one constituent: a call for another part clears it.
  if (part != word.LastPart) word.IsNoun = false;
  word.LastPart = part;
  if (s1.empty()) return "";
  if (call.HasNext()) ReadNextWordRow(call);

  // A held abbreviation skips lookup and shaping but still gets its record.
  if (TranslateHeldAbbreviation(call)) {
    AppendRecord(call);
    FinishResult(call);
    return call.result;
  }
  // A dropped word returns its result without a record.
  if (DropWord(call)) return call.result;
  if (!FindCurrentWord(call)) return "";

  SetContextFlags(call);
  ChooseSense(call);
  TranslatePersonalPronoun(call);
  KeepSubjectClass(call);
  ShapePredicateAdjective(call);
  ShapeAdjectiveAsNoun(call);
  ShapeNegatedState(call);
  TranslateFrom(call);

  bool commonTail = true;
  // A word with a verb id takes the verb path; when TranslateVerb returns false, CommonTail is
  // skipped.
  if (call.WorkingRow.vid > Vid::None) {
    SetVerbPerson(call);
    SetVerbIdFlags(call);
    commonTail = TranslateVerb(call);
  } else {
    MarkCountedUnit(call);
    NounPath(call);
  }
  if (commonTail) CommonTail(call);
  AppendRecord(call);
  FinishResult(call);
  return call.result;
}

std::string WordTranslator::ReadHeldWord(std::string& word, const std::string& wPos) {
  std::string next;
  // A held word is read as a subject's first word with tense "0" and no next word.
  return con1(word, "0", next, 0, Constituent::Subject, wPos, true);
}

void WordTranslator::MarkTamilFont() {
  window_.SetTamilSelectionFont("tam-vazhan");
}

}  // namespace orunel
