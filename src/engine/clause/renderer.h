#pragma once
// The renderer of a constituent's word records (rendering.h): one object per rendering, its steps
// in the files beside it, each step a rule of the register (clause_rules.h):
//   quantifier_order     render_quantifier_order.cpp
//   preposition_endings  render_preposition_endings.cpp, and inside its pass:
//     count_from_group      render_count_from_group.cpp
//     coordinated_endings   render_coordinated_endings.cpp
//     and_in_numbers        render_and_in_numbers.cpp
//   um_clitic            render_um_clitic.cpp
//   sound_joins          render_sound_joins.cpp
// and the join of the records into the constituent's text (rendering.cpp).
#include <string>

#include "engine/clause/clause_rules.h"
#include "engine/clause/render_words.h"
#include "engine/clause/translation_context.h"

namespace orunel::rendering {

class Renderer {
 public:
  Renderer(TranslationContext& context, ClauseRuleHook& rules)
      : context_(context), records_(context.WordRecords), rules_(rules) {}

  std::string Render();

 private:
  WordRecord& at(int i) { return records_[i]; }
  int ub() const { return records_.UpperBound(); }
  bool IsAnd(int i) { return context_.Words().Is(at(i).eword, WordClass::AdditiveCoordinator); }
  // A record with no Tamil left (blanks only).
  bool IsBlank(int i) { return at(i).tword.find_first_not_of(' ') == std::string::npos; }
  // A verb form before record i that takes endings as a noun does (not an infinitive in -அ).
  bool VerbalNounBefore(int i) { return i > 0 && at(i - 1).vid > Vid::None && !TakesNoEnding(i - 1); }
  bool IsAfterPrepositions(int i) const { return i > lastPreposition_ || (lastPreposition_ == 0 && i == 0); }
  // A quantifier: an adjective row that stands for a number of things (சில, எல்லா, அனைத்து).
  static bool IsQuantifier(const WordRecord& record) {
    return record.oid == Oid::Adjective && record.nid > Nid::None && record.nid != Nid::CaseMarked &&
           record.altword.empty();
  }

  // Runs a step that is a rule of the register when the rule is on, recording the records' Tamil
  // before and after it while the run traces. False when the rule is off.
  template <typename Step>
  bool RunRule(ClauseRule rule, Step step) {
    if (!rules_.IsOn(rule)) return false;
    RunRuleTraced(
        rules_, rule, [this] { return RecordsText(); }, step);
    return true;
  }
  // The Tamil of the records, one blank apart.
  std::string RecordsText();
  std::string JoinOutput();

  // quantifier_order
  void PutDemonstrativesBeforeQuantifiers();

  // preposition_endings
  int BaseClass(int i);
  bool IsBareAdjective(int i);
  bool TakesNoEnding(int i);
  bool EndsInEeOrUm(const WordRecord& record) const;
  bool EndsInLocative(const WordRecord& record) const;
  bool KeepsItsPostposition(int i);
  bool IsHeldPassage(int i);
  bool AttachTo(int i, int wordClass);
  void AttachPrepositions();
  bool WithoutItsEnding(WordRecord& preposition, bool anyEnding);
  bool BeginsWithACaseEnding(const WordRecord& preposition);
  bool BeginsWithItsNamedEnding(const WordRecord& preposition);
  bool BeginsWithAnEnding(const WordRecord& preposition);

  // count_from_group
  bool CountsFromItsGroup(int i);
  void TakeTheCountFromItsGroup(int i);
  // coordinated_endings
  bool EndingBeforeCoordinatedNoun(int i);
  void GiveEachNounItsEnding(int i);
  // and_in_numbers
  bool IsAndAfterNumber(int i);

  // um_clitic
  void GiveQuantifierUm(int i);
  int NextNoun(int p);
  int UmBearer(int i);
  void Coordinate(int i, const std::string& output);

  // sound_joins
  bool IsAdverbialAaka(const WordRecord& record) const;
  bool NeedsJoin(int i);
  int NextSpoken(int i);
  bool DoublesByItsForm(int i);
  void Join(int i);

  TranslationContext& context_;
  WordRecordList& records_;
  ClauseRuleHook& rules_;
  int lastPreposition_ = 0;
  // The record that took the ending of the preposition after it, while prepositions follow it.
  int endingTaker_ = -1;
  // The endings of "P X and P Y" still to take உம் after their case ending.
  int coordinatedEndings_ = 0;
  int searchPosition_ = 0;
  bool allRequest_ = false;
};

}  // namespace orunel::rendering
