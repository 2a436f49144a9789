#include "morphology/irregular_verbs.h"

#include <span>

#include "morphology/irregular_verb_tables.h"
#include "morphology/sandhi.h"
#include "morphology/verb_endings.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The tail of tails that the last `letters` letters of root equal, or nullptr.
const TamTableWord* MatchTail(std::string& root, int letters, std::span<const TamTableWord> tails) {
  const std::string end = TamilRight(root, letters);
  for (const TamTableWord& tail : tails)
    if (end == tail.str()) return &tail;
  return nullptr;
}

// The two-letter tails without ka l, which counts only as a whole root.
std::span<const TamTableWord> TailsWithinLongerRoot() {
  const auto tails = IrregularTails2();
  return tails.first(tails.size() - 1);
}

std::string Tagged(int letters, const TamTableWord& tail) {
  return std::to_string(letters) + tail.str();
}

const IrregularParadigm* FindParadigm(const std::string& root) {
  for (const IrregularParadigm& p : IrregularParadigms())
    if (p.root.str() == root) return &p;
  return nullptr;
}

}  // namespace

std::string VerbFilter(std::string& RootWord) {
  const int chars = TamilLen(RootWord, 0);
  if (chars >= 3) {
    if (const TamTableWord* t = MatchTail(RootWord, 3, IrregularTails3())) return Tagged(3, *t);
    if (const TamTableWord* t = MatchTail(RootWord, 2, TailsWithinLongerRoot())) return Tagged(2, *t);
    if (const TamTableWord* t = MatchTail(RootWord, 1, IrregularTails1())) return Tagged(1, *t);
    return "";
  }
  if (chars == 2) {
    if (const TamTableWord* t = MatchTail(RootWord, 2, IrregularTails2())) return Tagged(2, *t);
    if (const TamTableWord* t = MatchTail(RootWord, 1, IrregularTails1())) return Tagged(1, *t);
    return "";
  }
  if (chars == 1) {
    for (const TamTableWord& t : IrregularTails1())
      if (RootWord == t.str()) return Tagged(1, t);
  }
  return "";
}

std::string SpTamilVerb(std::string& RootWord, VerbArgs& args) {
  const IrregularParadigm* paradigm = FindParadigm(RootWord);
  if (paradigm == nullptr) return "";
  auto slot = [&](int i) { return paradigm->slot[static_cast<size_t>(i)].str(); };

  const int tense = args.Tense;
  if (tense >= 1) {
    const int ending = FiniteEndingNumber(args.Person, args.Cnt, args.Gender);
    if (tense == VerbTense::Future && IsNeuterEnding(ending)) return slot(ParadigmSlot::NeuterFuture);
    if (tense == VerbTense::Present && ending == 9)
      return Tamil_Concat(slot(ParadigmSlot::PresentStemPluralNeuter), PersonEnding(9));
    if (tense > VerbTense::Future) return "";
    // The past of things built on a stem in n (poo n, co n n) would give the unwritten poo na na,
    // co n na na: Tamil writes poo yi na, co l li na.
    if (tense == VerbTense::Past && ending == 9) {
      const std::string stem = slot(VerbTense::Past - 1);
      if (stem == tam({171, 240, 163, 161})) return tam({171, 240, 163, 74, 249});
      if (stem == tam({170, 234, 163, 161, 161})) return tam({170, 234, 163, 153, 76, 249});
    }
    return Tamil_Concat(slot(tense - 1), PersonEnding(ending));
  }
  switch (tense) {
    case VerbTense::Infinitive:
      return slot(ParadigmSlot::Infinitive);
    case VerbTense::PastRelativeParticiple:
      // The stored participle (va nd ta): without it the form of a defined code would be empty.
      return slot(ParadigmSlot::PastRelativeParticiple);
    case VerbTense::Negative:
      return Tamil_Concat(slot(ParadigmSlot::Infinitive), PersonEnding(kNegativeEnding));
    case VerbTense::NegativeInfinitive:
      return Tamil_Concat(slot(ParadigmSlot::NegativeParticiple), tam({222, 188, 130, 232}));
    default:
      return "";
  }
}

}  // namespace orunel
