// Clause analysis: the verb count and the re-classing of verb forms that act as nouns (the
// register's verb_forms_as_nouns).
#include "dictionary/word_codes.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/clause_run.h"
#include "engine/clause/placeholder_tokens.h"

namespace orunel {
namespace {

// vid, nid, evid and pid all 0.
bool HasNoClass(const AttributeTable& table, int p) {
  return table.Number(p, kAttrVid) == Vid::None && table.Number(p, kAttrNid) == Nid::None &&
         table.Number(p, kAttrEvid) == 0 && table.Number(p, kAttrPid) == Pid::None;
}

// A present participle, a past participle after an article, or a past form after an article
// where the clause part has another verb word (or is the subject).
bool IsReclassCandidate(const Lexicon& lexicon, const AttributeTable& table, int w, int sentcnt,
                        int verbGroupCount) {
  const int vid = table.Number(w, kAttrVid);
  const int tense = table.Number(w, kAttrTense);
  if (vid == Vid::PresentParticiple && tense == RowTense::PresentParticiple) return true;
  const bool afterArticle = w > 0 && IsArt(lexicon, table.Word(w - 1));
  if (vid == Vid::VerbForm && tense == RowTense::PastParticiple && afterArticle) return true;
  return vid == Vid::VerbForm && tense == RowTense::Past && afterArticle &&
         (sentcnt == 0 || ((sentcnt == 1 || sentcnt == 2) && verbGroupCount > 1));
}

}  // namespace

void ClauseAnalyzer::CountVerbWords() {
  const AttributeTable& table = context_.ClauseAttributes;
  int count = 0;
  for (int p = 0; p < table.Count(); ++p)
    if (table.Number(p, kAttrVid) > Vid::None) ++count;
  context_.Clause.VerbGroupCount = count;
}

void ClauseAnalyzer::ReclassVerbFormsAsNouns(ClauseRun& run) {
  AttributeTable& table = context_.ClauseAttributes;
  for (int w = 0; w < run.m; ++w) {
    const int p = w - 1;
    // R1: a present participle after a plain word or adjective in a "does" clause.
    if (table.Number(w, kAttrVid) == Vid::PresentParticiple &&
        table.Number(w, kAttrTense) == RowTense::PresentParticiple &&
        context_.Clause.Mood == Mood::AuxQuestion && w > 0 && HasNoClass(table, p) &&
        (table.Number(p, kAttrOid) == Oid::Other || table.Number(p, kAttrOid) == Oid::Adjective))
      table.SetNumber(w, kAttrNid, Nid::NonHuman);

    // R2: a participle or past form used as a noun.
    if (!IsReclassCandidate(context_.Words(), table, w, run.sentcnt, context_.Clause.VerbGroupCount))
      continue;
    auto& move = run.MoveMark[static_cast<size_t>(w)];
    auto& reclassed = run.ReclassedMark[static_cast<size_t>(w)];
    if (w == 0) {
      table.SetNumber(w, kAttrNid, Nid::NonHuman);
      move = reclassed = 1;
      continue;
    }
    const int vidP = table.Number(p, kAttrVid);
    const int pidP = table.Number(p, kAttrPid);
    // After a copula, a negation, a perfect auxiliary or an adverb the form stays a verb.
    if (vidP == Vid::Copula || vidP == Vid::NegationWord ||
        (vidP == Vid::VerbForm && (pidP == Pid::PresentPerfect || pidP == Pid::PastPerfect)) ||
        (HasNoClass(table, p) && table.Number(p, kAttrOid) == Oid::Adverb))
      continue;
    table.SetNumber(w, kAttrNid, Nid::NonHuman);
    reclassed = 1;
    const bool plainBefore =
        (vidP <= Vid::None || vidP >= Vid::Copula) &&
        (table.Number(p, kAttrNid) <= Nid::None || table.Number(p, kAttrTense) == RowTense::PastParticiple);
    const bool prepositionBefore = pidP == Pid::Preposition && vidP == Vid::None;
    // After an article or other plain word the form is a noun in place; otherwise it moves.
    if (!plainBefore || prepositionBefore) move = 1;
  }
}

}  // namespace orunel
