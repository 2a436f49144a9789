#include "engine/sentence/opened_frame_predicate.h"

#include <utility>

#include "engine/sentence/frame/adjective_frames.h"
#include "morphology/clause_endings.h"

namespace orunel {
namespace {

std::string PredicateOf(const Lexicon& lexicon, const FramedClause& clause) {
  return clause.frame == CaseFrame::Experiencer ? ExperiencerPredicate(clause)
                                                : FramePredicate(lexicon, clause);
}

// A price is stated without a predicate (பத்து ரூபாய் என்றால்).
std::string WithLink(const std::string& predicate, const std::string& link) {
  return predicate.empty() ? link : predicate + " " + link;
}

// "when": the participle with போது, as the generator makes it for a verb: the past without its
// -து (தேவைப்பட்டபோது), else the future (தேவைப்படும்போது, இருக்கும்போது); an experiencer has no
// future row, and its present in -க்கிறது has the future in -க்கும் (பசிக்கும்போது). A denied
// predicate, or one of no such form, keeps its form, as a denied verb does.
std::string WhenForm(const Lexicon& lexicon, FramedClause clause, const std::string& predicate) {
  if (clause.negated) return predicate;
  if (clause.tense == FrameTense::Past)
    return EndsInNeuterTu(predicate) ? WithPothu(PastParticipleOfNeuter(predicate)) : predicate;
  std::string future = predicate;
  if (clause.frame != CaseFrame::Experiencer) {
    clause.tense = FrameTense::Future;
    clause.thingNumber = ThingNumber::One;
    future = PredicateOf(lexicon, clause);
  } else if (std::string kkum = FutureOfKkirathu(predicate); !kkum.empty()) {
    future = std::move(kkum);
  }
  return EndsInUm(future) ? WithPothu(future) : predicate;
}

// "because": the past's participle with -ஆல் (தேவைப்பட்டதால்), else என்பதால் after the predicate.
std::string CauseForm(const FramedClause& clause, const std::string& predicate) {
  if (!clause.negated && clause.tense == FrameTense::Past && EndsInNeuterTu(predicate))
    return WithCauseTaal(PastParticipleOfNeuter(predicate));
  return WithLink(predicate, CauseLink());
}

}  // namespace

std::string OpenedFramePredicate(const Lexicon& lexicon, FramedClause clause, ClauseFlags& flags) {
  const bool condition = flags.ConditionalClause != 0;
  const bool cause = !condition && flags.CauseClause != 0;
  const bool when = !condition && !cause && flags.WhenClause != 0;
  if (!condition && !cause && !when) return PredicateOf(lexicon, clause);

  // An opened clause asks nothing itself: the sentence asks with its main clause.
  clause.question = false;
  // "unless": the condition is the predicate denied (தேவை இல்லை என்றால்).
  if (condition && flags.NegatedCondition != 0) clause.negated = !clause.negated;
  const std::string predicate = PredicateOf(lexicon, clause);
  std::string linked;
  if (condition) {
    linked = WithLink(predicate, ConditionLink(flags.EvenIfClause != 0       ? ConditionKind::EvenIf
                                               : flags.ConcessionClause != 0 ? ConditionKind::Concession
                                                                             : ConditionKind::Plain));
  } else if (cause) {
    linked = CauseForm(clause, predicate);
  } else {
    linked = WhenForm(lexicon, clause, predicate);
  }
  if (condition) {
    flags.ConditionalClause = 0;
    flags.NegatedCondition = 0;
    flags.EvenIfClause = 0;
    flags.ConcessionClause = 0;
  }
  if (cause) flags.CauseClause = 0;
  if (when) flags.WhenClause = 0;
  return linked;
}

}  // namespace orunel
