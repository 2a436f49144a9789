#include "engine/sentence/opened_frame_predicate.h"

#include <string_view>

#include "engine/sentence/adjective_frames.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

std::string PredicateOf(const Lexicon& lexicon, const FramedClause& clause) {
  return clause.frame == CaseFrame::Experiencer ? ExperiencerPredicate(clause)
                                                : FramePredicate(lexicon, clause);
}

bool Ends(std::string_view word, std::string_view end) {
  return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

std::string WithoutEnd(std::string_view word, std::string_view end) {
  return std::string(word.substr(0, word.size() - end.size()));
}

// A price is stated without a predicate (பத்து ரூபாய் என்றால்).
std::string WithLink(const std::string& predicate, std::string_view link) {
  return predicate.empty() ? std::string(link) : predicate + " " + std::string(link);
}

// The predicate's past form ends in the neuter -து (தேவைப்பட்டது, இருந்தது): its stem without it
// is the participle that takes -ஆல் or போது (தேவைப்பட்ட-).
constexpr std::string_view kPastNeuter = "து";

// "when": the participle with போது, as the generator makes it for a verb: the past without its
// -து (தேவைப்பட்டபோது), else the future (தேவைப்படும்போது, இருக்கும்போது); an experiencer has no
// future row, and its present in -க்கிறது has the future in -க்கும் (பசிக்கும்போது). A denied
// predicate, or one of no such form, keeps its form, as a denied verb does.
std::string WhenForm(const Lexicon& lexicon, FramedClause clause, const std::string& predicate) {
  if (clause.negated) return predicate;
  if (clause.tense == FrameTense::Past) {
    return Ends(predicate, kPastNeuter) ? WithoutEnd(predicate, kPastNeuter) + "போது" : predicate;
  }
  std::string future = predicate;
  if (clause.frame != CaseFrame::Experiencer) {
    clause.tense = FrameTense::Future;
    clause.thingNumber = ThingNumber::One;
    future = TamToUnicode(PredicateOf(lexicon, clause));
  } else if (Ends(predicate, "க்கிறது")) {
    future = WithoutEnd(predicate, "கிறது") + "கும்";
  }
  return Ends(future, "ும்") ? future + "போது" : predicate;
}

// "because": the past's participle with -ஆல் (தேவைப்பட்டதால்), else என்பதால் after the predicate.
std::string CauseForm(const FramedClause& clause, const std::string& predicate) {
  if (!clause.negated && clause.tense == FrameTense::Past && Ends(predicate, kPastNeuter))
    return WithoutEnd(predicate, kPastNeuter) + "தால்";
  return WithLink(predicate, "என்பதால்");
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
  const std::string predicate = TamToUnicode(PredicateOf(lexicon, clause));
  std::string linked;
  if (condition) {
    linked = WithLink(predicate, flags.EvenIfClause != 0       ? "என்றாலும் கூட"
                                 : flags.ConcessionClause != 0 ? "என்றாலும்"
                                                               : "என்றால்");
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
  return UnicodeToTam(linked).value_or(PredicateOf(lexicon, clause));
}

}  // namespace orunel
