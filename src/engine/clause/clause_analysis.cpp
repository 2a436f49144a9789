#include "engine/clause/clause_analysis.h"

#include "dictionary/word_codes.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/clause_run.h"

namespace orunel {

std::string ClauseAnalyzer::PartWordsText() const {
  const AttributeTable& table = context_.ClauseAttributes;
  std::string text;
  for (int p = 0; p < table.Count(); ++p)
    if (!table.Word(p).empty()) text += (text.empty() ? "" : " ") + table.Word(p);
  return text;
}

std::string ClauseAnalyzer::NounReadingsText(const ClauseRun& run) const {
  const AttributeTable& table = context_.ClauseAttributes;
  std::string text;
  for (int p = 0; p < table.Count(); ++p) {
    if (table.Word(p).empty()) continue;
    text += (text.empty() ? "" : " ") + table.Word(p);
    if (table.Number(p, kAttrVid) > Vid::None && table.Number(p, kAttrNid) > Nid::None)
      text += Mark(run.MoveMark, p) ? " (a thing, moving behind its noun)" : " (a thing)";
  }
  return text;
}

template <typename Step>
void ClauseAnalyzer::RunRule(ClauseRule rule, Step step) {
  RunRuleTraced(
      rules_, rule, [this] { return PartWordsText(); }, step);
}

std::string ClauseAnalyzer::conbase(std::string& ss, int sentcnt, bool NullBoo) {
  RunRuleTraced(
      rules_, ClauseRule::BareModalDo, [&ss] { return ss; }, [&] { AppendDoToBareModal(ss); });

  ClauseContext& clause = context_.Clause;
  clause.CaseContext = CaseContext::None;
  if (ss.empty()) return "";

  ClauseRun run;
  run.sentcnt = sentcnt;
  run.NullBoo = NullBoo;
  ResetForNonEmptyPart(run);

  if (!LookUpWords(run, ss)) return "";
  RunRule(ClauseRule::ThreeWordRotation, [this] { RotateThreeWordPattern(); });
  CountVerbWords();
  run.MoveMark.assign(static_cast<size_t>(run.m), 0);
  run.ReclassedMark.assign(static_cast<size_t>(run.m), 0);
  RunRuleTraced(
      rules_, ClauseRule::VerbFormsAsNouns, [&] { return NounReadingsText(run); },
      [&] { ReclassVerbFormsAsNouns(run); });

  UndoPastNounReading(run);
  RunRule(ClauseRule::ParticipleOrder, [&] {
    MoveMarkedParticiples(run);
    SaveAndCutAtParticiplePhrase(run);
  });

  // The first pass analyses the whole clause part, or the participle phrase cut from it; the
  // second pass, when there was a cut, the head that stood before the phrase.
  for (int pass = 0; pass < 2; ++pass) {
    // With tamil_word_order off the words keep their order, and are counted all the same.
    RunRule(ClauseRule::TamilWordOrder, [&] { AssembleInTamilOrder(run, true); });
    if (!rules_.IsOn(ClauseRule::TamilWordOrder)) AssembleInTamilOrder(run, false);
    RunRule(ClauseRule::PostpositionOrder, [&] { MovePostpositionPhrases(run); });
    SettleNegationAndTense(run, ss);
    RecognisePoliteImperative(run);
    if (!run.ClauseCut) break;
    run.ClauseCut = false;
    if (run.CutStart < 0) break;
    RestoreHead(run);
  }
  return run.result;
}

void ClauseAnalyzer::AppendDoToBareModal(std::string& ss) const {
  // A modal standing alone gets a verb to carry the tense; compared with letter case.
  const bool bare = (ss == "is" && context_.Clause.ByIsModal) || context_.Words().Is(ss, WordClass::Modal);
  if (!bare) return;
  // The "not" that ended the group was cut from it; it goes back before the "do" as it stands
  // before any verb (i cannot: can not do), or the Tamil says the opposite (முடியும்).
  ss += context_.Clause.DroppedNot ? " not do" : " do";
}

void ClauseAnalyzer::ResetForNonEmptyPart(const ClauseRun& run) {
  ClauseContext& clause = context_.Clause;
  clause.MayModal = false;
  clause.VerbsReadAsThings = false;
  clause.ClauseInsideGroup = false;
  if (!run.NullBoo) {
    clause.TenseCode = 0;
    clause.ModalKind = ModalKind::None;
    if (run.sentcnt == 2 && clause.SubjectClass == SubjectClass::Nobody) {
      // nobody, nothing, nowhere: the verb is negated and agrees as a thing.
      clause.Negation = Negation::NegatedClause;
      clause.SubjectClass = Nid::Plural;
    } else {
      clause.Negation = Negation::None;
    }
  }
  clause.FirstNounClass = Nid::None;
  clause.VerbGroupCount = 0;
  clause.VerbPresent = VerbPresent::None;
}

}  // namespace orunel
