// Clause analysis: the verb groups the tense rules (verb_group_tense) do not read whole, read by
// a part of them: by the last two words (the register's group_by_last_two), or by one verb.
#include <string>

#include "dictionary/word_codes.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/clause_run.h"
#include "platform/byte_text.h"
#include "platform/one_of.h"

namespace orunel {

// A group of three or four no rule reads, an auxiliary before two words a rule does read ("will
// have to go", "do ... have to go"): the two carry the tense and the auxiliaries before them go.
// Left unread, the group's verbs came out as -கொண்டே forms before a verbal noun with ஆல், a
// clause connector with no clause to join.
void ClauseAnalyzer::ReadGroupByItsLastTwo(const ClauseRun& run, int n) {
  ClauseContext& clause = context_.Clause;
  AttributeTable& table = context_.ClauseAttributes;
  const int whole = clause.VerbGroupCount;
  if (clause.TenseCode != TenseCode::None || whole < 3 || n < whole - 1) return;
  for (int p = n - whole + 1; p < n - 1; ++p)
    if (!context_.Words().Is(LowerAscii(table.Word(p)), WordClass::Auxiliary)) return;
  clause.VerbGroupCount = 2;
  ApplyTenseRules(run, n - 1, n);
  if (clause.TenseCode == TenseCode::None) {
    clause.VerbGroupCount = whole;
    return;
  }
  clause.PrevPartTense = clause.TenseCode;
  for (int p = n - whole + 1; p < n - 1; ++p) table.Set(p, kAttrWord, "");
}

// A group of main verbs no rule reads ("gave cut", "called measures", "drag exhausted"): one verb
// is the clause's, in the tense its English form shows, and the others are read as things before
// it. Left unread, every verb but the last came out as a -கொண்டே form and the last as a verbal
// noun with ஆல், a cause the English does not have. The clause's verb is the last two when a rule
// reads them (move will save), else the first main verb in a past form, else the last.
void ClauseAnalyzer::ReadGroupByOneVerb(const ClauseRun& run, int n) {
  ClauseContext& clause = context_.Clause;
  AttributeTable& table = context_.ClauseAttributes;
  const int whole = clause.VerbGroupCount;
  if (run.sentcnt != 2 || clause.TenseCode != TenseCode::None || whole < 2 || n < whole - 1) return;
  const int first = n - whole + 1;
  for (int p = first; p <= n; ++p) {
    const int vid = table.Number(p, kAttrVid);
    if (vid != Vid::VerbForm && vid != Vid::PresentParticiple) return;
  }
  // A subject pronoun among the words opens a clause of its own (i felt so bad i went): its verb
  // is no thing, and the sentence is for the plain-order retry to take apart.
  const Lexicon& words = context_.Words();
  for (int p = 0; p < first; ++p) {
    const std::string word = LowerAscii(table.Word(p));
    if (words.Is(word, WordClass::SubjectPronoun) && !words.Is(word, WordClass::ObjectPronoun)) {
      clause.ClauseInsideGroup = true;
      return;
    }
  }
  if (whole >= 3) {
    clause.VerbGroupCount = 2;
    ApplyTenseRules(run, n - 1, n);
    if (clause.TenseCode != TenseCode::None) {
      clause.PrevPartTense = clause.TenseCode;
      clause.VerbsReadAsThings = true;
      return;
    }
  }
  int finite = n;
  for (int p = first; p <= n; ++p)
    if (table.Number(p, kAttrVid) == Vid::VerbForm && table.Number(p, kAttrEvid) == 0 &&
        !context_.Words().Is(LowerAscii(table.Word(p)), WordClass::Auxiliary) &&
        OneOf(table.Number(p, kAttrTense), {RowTense::Past, RowTense::PastParticiple})) {
      finite = p;
      break;
    }
  for (int p = finite; p < n; ++p) table.SwapPositions(p, p + 1);
  clause.VerbGroupCount = 1;
  ApplyOneWordTense(run, n);
  if (clause.TenseCode == TenseCode::None) {
    clause.VerbGroupCount = whole;
    return;
  }
  clause.PrevPartTense = clause.TenseCode;
  clause.VerbsReadAsThings = true;
}

// The clause part's words and the tense its verb group was given: what group_by_last_two changes.
std::string ClauseAnalyzer::TenseReadingText() const {
  return PartWordsText() + " (tense code " + std::to_string(context_.Clause.TenseCode) + ")";
}

}  // namespace orunel
