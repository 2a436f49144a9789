// Step 13 of the generator: the irregular and the regular conjugation of the working root.
#include "morphology/irregular_verbs.h"
#include "morphology/kutriyalukaram.h"
#include "morphology/sandhi.h"
#include "morphology/verb_call.h"
#include "morphology/verb_endings.h"
#include "morphology/verb_letters.h"
#include "morphology/verb_markers.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// These helpers take the word by value, so nothing done to the argument reaches the call's root or
// plain.
bool IsLoose(std::string word) {
  return IsKutriyalukaram(word, 0);
}
bool IsStrict(std::string word) {
  return IsKutriyalukaram(word, 1);
}
bool IsLooseVan(std::string word) {
  return IsVanKutri(word, 0);
}

// The strings are taken by value, so Tamil_Concat's in-place trimming stays on the copies and the
// call's root and plain are not changed by a join.
std::string Join(std::string a, std::string b) {
  return Tamil_Concat(a, b);
}
std::string Join(std::string a, std::string b, std::string c) {
  return Join(Join(std::move(a), std::move(b)), c);
}

std::string Um() {
  return tam({224, 139});
}
std::string Kka() {
  return tam({130, 232});
}

// Accepts -3 to 3 only; modal codes such as 4 to 9 and 111 fail here.
bool IsDefinedTense(int tense) {
  return tense >= VerbTense::NegativeFuture && tense <= VerbTense::Future;
}

// The infinitive and the past relative participle share one ending number; every finite tense
// reads it from person, count and gender.
int EndingNumberFor(const VerbArgs& a) {
  switch (a.Tense) {
    case VerbTense::Infinitive:
    case VerbTense::PastRelativeParticiple:
      return kInfinitiveEnding;
    case VerbTense::Negative:
      return kNegativeEnding;
    default:
      return FiniteEndingNumber(a.Person, a.Cnt, a.Gender);
  }
}

// The conjugation of a regular root, with everything its rules look at.
class RegularConjugation {
 public:
  // tense_ and ending_ are fixed here, so ChooseMarkers' later rewrite of a_.Transitive does not
  // change them.
  explicit RegularConjugation(VerbCall& call)
      : call_(call), a_(call.args), tense_(call.args.Tense), ending_(EndingNumberFor(call.args)) {}

  // Markers and lastLetter_ are taken before the past rewrite of the root's last two letters, so
  // they see the root as it came in. Tenses 1 to 3 are finite; the rest are non-finite, classed
  // unless Transitive is now Weak.
  std::string Build() {
    ChooseMarkers();
    if (tense_ == VerbTense::Past && LastLetters(root(), 2) == tam({232, 163, 135}))
      root() = WithoutLastLetters(root(), 2) + tam({232, 135});  // kaa nn: the past is built on ka nn
    e_ = PersonEnding(ending_);
    if (tense_ >= 1) return Finite();
    return a_.Transitive != 0 ? NonFiniteClassed() : NonFiniteWeak();
  }

 private:
  std::string& root() { return call_.root; }
  std::string& plain() { return call_.plain; }
  bool neuter() const { return IsNeuterEnding(ending_); }
  // Slots run four per class: Strong past is 1*4+2 = 6, Weak future is 0*4+3 = 3.
  std::string marker(int tense) const { return markers_.At(a_.Transitive * 4 + tense); }

  void ChooseMarkers() {
    lastLetter_ = PartsOf(LastLetter(root()));
    // A PastInIn root gets markers outside the past and becomes Weak in the caller's codes; in its
    // past, markers_ stays default.
    const bool choose =
        a_.Transitive >= 0 || (a_.Transitive == VerbClass::PastInIn && tense_ != VerbTense::Past);
    if (!choose) return;
    if (a_.Transitive == VerbClass::PastInIn) a_.Transitive = VerbClass::Weak;
    markers_ = ChooseTenseMarkers(LastLetter(root()), LetterBeforeLast(root()), tense_ >= 1 && ending_ == 9);
  }

  // Rules A to C.
  std::string Finite() {
    if (!IsLoose(root())) return FiniteOfPlainRoot();
    return a_.Transitive == 0 ? FiniteWeakKutri() : FiniteClassedKutri();
  }

  // The vowel-led markers of a kutriyalukaram stem.
  std::string KutriMarker() const {
    switch (tense_) {
      case VerbTense::Present:
        return ending_ == 9 ? tam({65, 161, 248}) : tam({65, 248});
      case VerbTense::Past:
        return tam({222, 161});
      default:
        return tam({154});
    }
  }

  std::string FiniteOfPlainRoot() {  // rule A
    // In the past, markers that ask for a drop take off the root's last letter before the marker
    // is joined.
    if (tense_ == VerbTense::Past && markers_.drop) root() = WithoutLastLetters(root(), 1);
    if (a_.Transitive >= 0) {
      if (tense_ == VerbTense::Future && neuter()) {
        // The infinitive is the generator's own step: the clause flags (the போது of a time
        // clause) stay for the finite form, which this call finishes.
        VerbArgs nested;
        nested.Tense = VerbTense::Infinitive;
        nested.Person = nested.Cnt = nested.Gender = 0;
        nested.Auto = true;
        // The nested infinitive replaces the call's root, so the shared root holds it after this
        // call.
        root() = NestedTamilverb(call_, root(), nested, false);
        return Join(root(), Um());
      }
      return Join(root(), marker(tense_), e_);
    }
    if (a_.Transitive == VerbClass::PastInIn && tense_ == VerbTense::Past)
      return Join(root(), tam({222, 161}), e_);
    // Any other negative class gives an empty form.
    return "";
  }

  std::string FiniteWeakKutri() {  // rule B
    std::string r = root();
    // The strict tests come before the loose ones, so a root passing both takes this branch.
    if (IsVanKutri(r, 1) || IsMenKutri(r, 1) || IsUirKutri(r, 1)) {
      if (tense_ == VerbTense::Future && neuter()) return Join(root(), Um());
      if (tense_ == VerbTense::Past && ending_ == 9) return Join(root(), tam({222, 249}));
      if (tense_ == VerbTense::Past && ending_ == 8) return Join(root(), tam({222}), e_);
      return Join(root(), KutriMarker(), e_);
    }
    if (IsVanKutri(r, 0) || IsMenKutri(r, 0) || IsUirKutri(r, 0)) {
      if (tense_ == VerbTense::Future && neuter()) {
        // The kka is kept on the call's root, not just in the result.
        root() = Join(root(), Kka());
        return Join(root(), Um());
      }
      return Join(root(), DoubledKutriMarker(), e_);
    }
    return Join(root(), tam({136, 238}), e_);
  }

  std::string DoubledKutriMarker() const {
    switch (tense_) {
      case VerbTense::Present:
        return ending_ == 9 ? tam({130, 65, 161, 248}) : tam({130, 65, 248});
      case VerbTense::Past:
        return tam({136, 136});
      default:
        return tam({138, 138});
    }
  }

  std::string FiniteClassedKutri() {  // rule C
    // plain is the root before the strong stem, so root() != plain() below means the strong stem
    // changed it and the ending follows without a marker.
    const bool plainEndsInU = PartsOf(LastLetter(plain())).vv == 5;
    if (plainEndsInU && IsStrict(plain())) {
      if (!IsLooseVan(root())) return Join(root(), e_);
      if (tense_ == VerbTense::Future && neuter()) return Join(root(), Um());
      return root() != plain() ? Join(root(), e_) : Join(root(), KutriMarker(), e_);
    }
    if (plainEndsInU) {
      if (IsLooseVan(plain())) return Join(root(), e_);
      if (tense_ == VerbTense::Past) return Join(root(), e_);
      if (tense_ == VerbTense::Future && neuter()) return Join(plain(), Um());
      return Join(plain(), KutriMarker(), e_);
    }
    if (tense_ == VerbTense::Future && neuter()) return Join(root(), Um());
    // A past with a root that is not a loose van kutri, or with a sub-class set, takes the ending
    // directly.
    if (tense_ == VerbTense::Past && (!IsLooseVan(root()) || a_.SPTrans != 0)) return Join(root(), e_);
    return Join(root(), KutriMarker(), e_);
  }

  std::string NonFiniteClassed() {  // rule D
    const LetterParts& l = lastLetter_;
    if (tense_ == VerbTense::PastRelativeParticiple) return Join(root(), marker(VerbTense::Past), tam({220}));
    // Vowel codes 9, 3 and 1 keep kka on the call's root before the ending.
    if (l.vv == 9 || l.vv == 3 || l.vv == 1) {
      root() = Join(root(), Kka());
      return Join(root(), e_);
    }
    if (!HasParts(l, 12, 5) && a_.SPTrans != 1) {
      if (tense_ != VerbTense::Infinitive) return IsLoose(plain()) ? Join(plain(), e_) : Join(root(), e_);
      if (IsStrict(root())) return IsLoose(plain()) ? Join(plain(), e_) : Join(root(), e_);
      return IsStrict(plain()) ? Join(plain(), e_) : Join(root(), e_);
    }
    // Taken before both roots gain kka, so the test sees plain as it was.
    const bool plainWasStrict = IsStrict(plain());
    root() = Join(root(), Kka());
    plain() = Join(plain(), Kka());
    if (plainWasStrict || HasParts(l, 12, 0)) return Join(root(), e_);
    return Join(plain(), e_);
  }

  std::string NonFiniteWeak() {  // rule E
    const LetterParts& l = lastLetter_;
    // At(2) is the Weak past slot, 0*4+2.
    if (tense_ == VerbTense::PastRelativeParticiple) return Join(root(), markers_.At(2), tam({220}));
    // plain is overwritten from root, not from plain, for vowel code 1 or code 5 with any
    // consonant but 15.
    if (l.vv == 1 || (l.vv == 5 && l.cc != 15)) plain() = Join(root(), Kka());
    // The neuter negative future is one fixed form whatever the root.
    if (tense_ == VerbTense::NegativeFuture && neuter()) return tam({221, 182});
    return IsStrict(root()) ? Join(root(), e_) : Join(plain(), e_);
  }

  VerbCall& call_;
  VerbArgs& a_;
  const int tense_;
  const int ending_;
  std::string e_;
  TenseMarkers markers_;
  LetterParts lastLetter_;
};

}  // namespace

std::string Conjugate(VerbCall& call) {
  const std::string tagged = VerbFilter(call.root);
  if (!tagged.empty()) {
    // The first character counts the letters to cut from the root: a leading '2' removes two, and
    // the rest of the tag is the tail handed to SpTamilVerb.
    const int tailLetters = tagged[0] - '0';
    std::string tail = tagged.substr(1);
    call.root = WithoutLastLetters(call.root, tailLetters);
    VerbArgs codes = call.args;  // SpTamilVerb writes nothing back
    return call.root + SpTamilVerb(tail, codes);
  }
  if (!IsDefinedTense(call.args.Tense)) return "";
  return RegularConjugation(call).Build();
}

}  // namespace orunel
