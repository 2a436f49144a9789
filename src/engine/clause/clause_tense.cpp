// Clause analysis: negation, the tense code of the verb group, the rebuilt clause text and the
// joining of a second clause part.
//
// The verb group is the last VerbGroupCount positions. Tense codes: 1, 2 simple present and past;
// 3, 4 with a modal; 5, 6 continuous; 7, 8 continuous with a modal; 9, 10 perfect; 11, 12
// perfect with a modal; 13, 14 perfect continuous; 15, 16 that with a modal; a passive is the
// active code + 20. The present and past forms come from a tense column 0 or 1 (or a perfect
// auxiliary's pid 3 or 4), the modal forms from the modal's evid 1 or 2.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/word_lookups.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/clause_run.h"
#include "engine/clause/marks.h"
#include "engine/clause/verb_lists.h"
#include "platform/byte_text.h"
#include "platform/one_of.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The code of a group's present or past form, from a tense column 0 or 1.
constexpr int FormByTense(int presentCode, int tenseColumn) {
  return presentCode + tenseColumn - RowTense::Present;
}

// The code of a group's modal form, from the modal auxiliary's evid 1 or 2.
constexpr int FormByModalEvid(int modal1Code, int evid) {
  return modal1Code + evid - 1;
}

// The cells the rules read, at the current position w of the tense loop and the last position n.
struct VerbGroupView {
  const AttributeTable& table;
  const Lexicon& words;
  int w;
  int n;

  int vid(int p) const { return table.Number(p, kAttrVid); }
  int evid(int p) const { return table.Number(p, kAttrEvid); }
  int pid(int p) const { return table.Number(p, kAttrPid); }
  int tense(int p) const { return table.Number(p, kAttrTense); }
  std::string word(int p) const { return LowerAscii(table.Word(p)); }
  // The word at p is "do" of this tense (do, does: present; did: past).
  bool DoOfTense(int p, std::string_view doTense) const {
    return words.Is(word(p), WordClass::DoAuxiliary, doTense);
  }

  bool PerfectAux(int p) const { return OneOf(pid(p), {Pid::PresentPerfect, Pid::PastPerfect}); }
  bool PastOrParticiple(int p) const {
    return OneOf(tense(p), {RowTense::Past, RowTense::SettledByContext, RowTense::PastParticiple});
  }
  // A modal auxiliary of tense column 4 (no modal kind) or 5, 6 (modal kind 1, 2).
  bool Modal4(int p) const { return tense(p) == RowTense::Auxiliary && evid(p) > 0; }
  bool Modal56(int p) const {
    return OneOf(tense(p), {RowTense::ModalKind1, RowTense::ModalKind2}) && evid(p) > 0;
  }
};

// What a rule that fires does: the tense code, the positions whose word it removes, and the
// modal kind it sets.
enum class ModalEffect { None, ByTenseColumn, CopulaForm, MayCheck };
struct RuleEffect {
  int code;
  std::vector<int> removes;
  ModalEffect modal = ModalEffect::None;
};

// byIsModal: "is" stands for "can" ("he BY is come"); a base form that is also a participle
// (come, read, put: tense column 9) then follows the modal, not the passive it would make after a
// real "is" (வர முடியும், not வரப்படு).
// The words of a verb group from w to n, for the trace.
std::string GroupText(const AttributeTable& table, int w, int n) {
  std::string text;
  for (int k = w; k <= n; ++k)
    if (!table.Word(k).empty()) text += (text.empty() ? "" : " ") + table.Word(k);
  return text;
}

std::optional<RuleEffect> TwoWordRule(const VerbGroupView& v, bool byIsModal) {
  const int w = v.w, n = v.n;
  const bool baseForm =
      v.tense(w) == RowTense::Present || (byIsModal && v.tense(w) == RowTense::SettledByContext);
  if (baseForm && v.vid(w) == Vid::VerbForm && v.vid(n) == Vid::Copula &&
      v.tense(n) != RowTense::PastParticiple)
    return RuleEffect{FormByTense(TenseCode::Present, v.tense(n)), {n}, ModalEffect::CopulaForm};
  if (v.Modal4(w))
    return RuleEffect{FormByModalEvid(TenseCode::Modal1, v.evid(w)), {w}, ModalEffect::MayCheck};
  if (v.Modal56(w))
    return RuleEffect{FormByModalEvid(TenseCode::Modal1, v.evid(w)), {w}, ModalEffect::ByTenseColumn};
  if (v.DoOfTense(w, kPresentTense)) return RuleEffect{TenseCode::Present, {w}};
  if (v.DoOfTense(w, kPastTense)) return RuleEffect{TenseCode::Past, {w}};
  if (v.tense(w) == RowTense::PresentParticiple && v.vid(w) == Vid::PresentParticiple &&
      v.vid(n) == Vid::Copula)
    return RuleEffect{FormByTense(TenseCode::Continuous, v.tense(n)), {n}};
  if (v.PerfectAux(w)) return RuleEffect{FormByTense(TenseCode::Perfect, v.tense(n - 1)), {w}};
  if (v.vid(w) == Vid::VerbForm && v.PastOrParticiple(w) && v.vid(n) == Vid::Copula)
    return RuleEffect{FormByTense(TenseCode::Passive(TenseCode::Present), v.tense(n)), {n}};
  return std::nullopt;
}

std::optional<RuleEffect> ThreeWordRule(const VerbGroupView& v) {
  const int w = v.w, n = v.n;
  const bool copulaLast = v.vid(n) == Vid::Copula;
  const bool participleBefore = v.tense(n - 1) == RowTense::PresentParticiple;
  auto continuousModal = [&] { return FormByModalEvid(TenseCode::ContinuousModal1, v.evid(w)); };
  auto perfectModal = [&] { return FormByModalEvid(TenseCode::PerfectModal1, v.evid(w)); };
  auto passiveModal = [&] { return FormByModalEvid(TenseCode::Passive(TenseCode::Modal1), v.evid(w)); };
  if (v.Modal4(w) && copulaLast && participleBefore)
    return RuleEffect{continuousModal(), {w, n}, ModalEffect::MayCheck};
  if (v.Modal56(w) && copulaLast && participleBefore)
    return RuleEffect{continuousModal(), {w, n}, ModalEffect::ByTenseColumn};
  const bool perfectParticiple = v.PerfectAux(n - 1) && v.vid(n) > Vid::None && v.PastOrParticiple(n);
  if (perfectParticiple && v.Modal4(w)) return RuleEffect{perfectModal(), {w, n - 1}, ModalEffect::MayCheck};
  if (perfectParticiple && v.Modal56(w))
    return RuleEffect{perfectModal(), {w, n - 1}, ModalEffect::ByTenseColumn};
  if (v.PerfectAux(w) && copulaLast && participleBefore)
    return RuleEffect{TenseCode::PerfectContinuous + v.pid(w) - Pid::PresentPerfect, {w, n}};
  if (v.Modal4(w) && copulaLast && v.PastOrParticiple(n - 1))
    return RuleEffect{passiveModal(), {w, n}, ModalEffect::MayCheck};
  if (v.Modal56(w) && copulaLast && v.PastOrParticiple(n - 1))
    return RuleEffect{passiveModal(), {w, n}, ModalEffect::ByTenseColumn};
  if (copulaLast && v.vid(n - 1) == Vid::PresentParticiple && v.vid(w) > Vid::None && v.PastOrParticiple(w))
    return RuleEffect{FormByTense(TenseCode::Passive(TenseCode::Continuous), v.tense(n)), {n - 1, n}};
  if (v.PerfectAux(w) && copulaLast && v.PastOrParticiple(n - 1))
    return RuleEffect{FormByTense(TenseCode::Passive(TenseCode::Perfect), v.tense(w)), {n - 2, n}};
  return std::nullopt;
}

std::optional<RuleEffect> FourWordRule(const VerbGroupView& v) {
  const int w = v.w, n = v.n;
  if (!v.PerfectAux(n - 2) || v.vid(n) != Vid::Copula || v.vid(n - 1) <= Vid::None) return std::nullopt;
  const bool continuous = v.tense(n - 1) == RowTense::PresentParticiple;
  const bool passive = v.PastOrParticiple(n - 1);
  auto continuousModal = [&] { return FormByModalEvid(TenseCode::PerfectContinuousModal1, v.evid(w)); };
  auto passiveModal = [&] {
    return FormByModalEvid(TenseCode::Passive(TenseCode::PerfectModal1), v.evid(w));
  };
  if (v.Modal4(w) && continuous) return RuleEffect{continuousModal(), {w, n - 2, n}, ModalEffect::MayCheck};
  if (v.Modal56(w) && continuous)
    return RuleEffect{continuousModal(), {w, n - 2, n}, ModalEffect::ByTenseColumn};
  if (v.Modal4(w) && passive) return RuleEffect{passiveModal(), {w, n - 2, n}, ModalEffect::MayCheck};
  if (v.Modal56(w) && passive) return RuleEffect{passiveModal(), {w, n - 2, n}, ModalEffect::ByTenseColumn};
  return std::nullopt;
}

}  // namespace

void ClauseAnalyzer::ApplyOneWordTense(const ClauseRun& run, int n) {
  ClauseContext& clause = context_.Clause;
  const AttributeTable& table = context_.ClauseAttributes;
  if (run.sentcnt == 1) {
    clause.TenseCode = clause.DroppedNot != 0 ? TenseCode::DroppedNot : TenseCode::None;
    return;
  }
  clause.TenseCode = FormByTense(TenseCode::Present, table.Number(n, kAttrTense));
  if (clause.TenseCode != FormByTense(TenseCode::Present, RowTense::SettledByContext)) return;
  // Tense column 9: the context settles the tense.
  const std::string word = TrimmedBlanks(table.Word(n));
  const bool comeForm = StartsWith(word, "come");
  if (EndsWith(word, "s")) {
    // The -s form ("runs", "puts") is the simple present whatever an earlier clause or sentence
    // was: taking the previous part's code turned "the dog runs" after "the boy fell" into a past.
    clause.TenseCode = TenseCode::Present;
  } else if (rules_.IsOn(ClauseRule::BarePastThirdPerson) && IsBarePastOfThirdSingular(word)) {
    clause.TenseCode = TenseCode::Past;
    if (rules_.Tracing()) rules_.Record(ClauseRule::BarePastThirdPerson, word, word + " (the past)");
  } else if (context_.Options.OTense == 2) {
    if (OneOf(clause.PrevPartTense, {TenseCode::Modal1, TenseCode::Modal2}))
      clause.PrevPartTense = TenseCode::None;
    if (clause.PrevPartTense == TenseCode::None) clause.PrevPartTense = TenseCode::Present;
    clause.TenseCode = comeForm ? TenseCode::Present : clause.PrevPartTense;
  } else {
    clause.TenseCode = comeForm ? TenseCode::Present : TenseCode::Present + context_.Options.OTense;
  }
}

// A third person singular present takes -s: after the clause's own "he", "she", "it" or a noun of
// one, a bare form can only be the past, where that past is the base form itself ("he hurt
// himself", "she put on her coat"). A verb with a past of its own (come: came) stays with the
// preference.
bool ClauseAnalyzer::IsBarePastOfThirdSingular(const std::string& word) {
  if (!OneOf(context_.Clause.OwnSubjectClass, {Nid::Masculine, Nid::Feminine, Nid::NonHuman})) return false;
  if (context_.Word.SubjectAnd) return false;
  const std::optional<WordRow> row =
      FirstWordRow(dictionary_, LookupTable::Word, LookupColumn::Eword, DictionaryKey(word));
  if (!row || row->vid.value_or(Vid::None) != Vid::VerbForm || row->wordid.IsNull()) return false;
  return !HasOwnPastRow(dictionary_, row->wordid);
}

void ClauseAnalyzer::ApplyTenseRules(const ClauseRun& run, int w, int n) {
  ClauseContext& clause = context_.Clause;
  AttributeTable& table = context_.ClauseAttributes;
  const VerbGroupView view{table, context_.Words(), w, n};
  if (clause.VerbGroupCount == 1) {
    ApplyOneWordTense(run, n);
    return;
  }
  // The register's verb_group_tense.
  if (!rules_.IsOn(ClauseRule::VerbGroupTense)) return;
  std::optional<RuleEffect> effect;
  if (clause.VerbGroupCount == 2) effect = TwoWordRule(view, clause.ByIsModal);
  if (clause.VerbGroupCount == 3) effect = ThreeWordRule(view);
  if (clause.VerbGroupCount == 4) effect = FourWordRule(view);
  if (!effect) return;
  clause.TenseCode = effect->code;
  switch (effect->modal) {
    case ModalEffect::None:
      break;
    case ModalEffect::ByTenseColumn:
      clause.ModalKind = view.tense(w) == RowTense::ModalKind2 ? ModalKind::Kind2 : ModalKind::Kind1;
      // "need not": a modal of the second kind whose obligation is waived.
      if (ClauseMarkOf(view.word(w)) == ClauseMark::NeedNot) clause.ModalKind = ModalKind::Waived;
      break;
    case ModalEffect::CopulaForm:
      clause.ModalKind = ModalKind::CopulaForm;
      break;
    case ModalEffect::MayCheck:
      // The modal itself, in a group of any length ("may go", "may be going").
      if (table.Word(w) == "may") clause.MayModal = true;
      break;
  }
  const std::string before = rules_.Tracing() ? GroupText(table, w, n) : std::string();
  for (int p : effect->removes) table.Set(p, kAttrWord, "");
  if (rules_.Tracing())
    rules_.Record(ClauseRule::VerbGroupTense, before,
                  GroupText(table, w, n) + " (tense code " + std::to_string(effect->code) + ")");
}

void ClauseAnalyzer::SettleNegationAndTense(ClauseRun& run, std::string& ss) {
  ClauseContext& clause = context_.Clause;
  AttributeTable& table = context_.ClauseAttributes;
  int n = run.n;

  // Step 1: the verb-group window and a negation word standing last.
  bool andAdjusted = false;
  if (clause.VerbGroupCount > 0) {
    if (n >= clause.VerbGroupCount &&
        context_.Words().Is(table.Word(n - clause.VerbGroupCount), WordClass::AdditiveCoordinator)) {
      --clause.VerbGroupCount;
      --n;
      andAdjusted = true;
    }
    if (table.Number(n, kAttrVid) == Vid::NegationWord) {
      --n;
      clause.Negation = Negation::NegatedClause;
    }
    // Step 2: the first rule that fires fixes the tense code of the clause part.
    for (int i = clause.VerbGroupCount - 1; i >= 0; --i) {
      if (clause.TenseCode == TenseCode::None) ApplyTenseRules(run, n - i, n);
      clause.PrevPartTense = clause.TenseCode;
    }
    RunRuleTraced(
        rules_, ClauseRule::GroupByLastTwo, [this] { return TenseReadingText(); },
        [&] { ReadGroupByItsLastTwo(run, n); });
    ReadGroupByOneVerb(run, n);
    if (andAdjusted) ++n;
  }

  // Step 3: the last non-verb word, and the text rebuilt from the words that remain.
  ss.clear();
  int kept = 0;
  for (int k = 0; k <= n; ++k) {
    if (table.Number(k, kAttrPid) < Pid::Preposition && table.Number(k, kAttrVid) <= Vid::None)
      context_.ReorderedWords = table.Column(k);
    const std::string& word = table.Word(k);
    if (word.empty()) continue;
    if (kept > 0) ss += ' ';
    ss += word;
    ++kept;
  }

  // Step 4: a clause part that kept one verb asks whether the verb is in resverb; the word cell
  // receives the verb's word id.
  if (kept == 1 && table.Number(0, kAttrVid) > Vid::None) {
    std::string* cell = table.CellPointer(0, kAttrWord);
    run.resverb = cell != nullptr && ResVerb(dictionary_, *cell);
  }

  JoinClauseParts(run, ss, kept);
}

void ClauseAnalyzer::JoinClauseParts(ClauseRun& run, const std::string& ss, int keptWords) {
  ClauseContext& clause = context_.Clause;
  if (run.result.empty()) {
    // A first part that kept no word leaves nothing to end in a preposition.
    clause.PrepositionEnded =
        keptWords > 0 && context_.ClauseAttributes.Number(keptWords - 1, kAttrPid) == Pid::Preposition;
    run.result = ss;
    return;
  }
  // An empty second part adds nothing (not even the joining word).
  if (ss.empty()) return;
  if (clause.PrepositionEnded || run.resverb) {
    run.result += " " + ss;
    clause.CaseContext = CaseContext::Joined;
  } else if (ss.find(' ') == std::string::npos) {
    run.result += " by " + ss;
  } else {
    run.result += " while " + ss;
  }
}

}  // namespace orunel
