/*
 * Fills the eight tense-marker slots from the stem's last letter. The present markers are fixed,
 * apart from their plural-neuter variant. The weak and strong past markers and the weak future
 * marker depend on the last letter. The strong future marker is fixed.
 */
#include "morphology/verb_markers.h"

#include "tamil/tam_literal.h"

namespace orunel {
namespace {

bool IsLongClass(const std::string& cls) {
  return cls == "U" || cls == "K";
}

void ChooseWeakPast(const LetterParts& l, const std::string& before, TenseMarkers& m) {
  std::string& past = m.slot[2];
  // The tests run in order and each later match overwrites past, so a letter matching several
  // tests gets the marker of the last one.
  if (l.vv == 1 || l.vv == 3 || l.vv == 9 || l.cc == 0 || l.cc == 12 || l.cc == 15) past = tam({137, 238});
  // The marker depends on the class of the letter in front. When there is no such letter, before
  // is "".
  if (HasParts(l, 11, 0)) past = IsLongClass(PartsOf(before).cls) ? tam({137, 238}) : tam({238});
  // zhu takes nd ta only after the vowel e.
  if (HasParts(l, 15, 5)) past = before == tam({226}) ? tam({137, 238}) : tam({238});
  if (HasParts(l, 13, 0) || HasParts(l, 18, 0)) {
    past = tam({161, 193});
    m.drop = true;
  }
  if (HasParts(l, 6, 0) || HasParts(l, 16, 0)) {
    past = tam({135, 180});
    m.drop = true;
  }
}

void ChooseStrongPast(const LetterParts& l, TenseMarkers& m) {
  // Writes only slot 6, but it shares drop with the weak chooser, so drop ends up true when either
  // chooser sets it.
  std::string& past = m.slot[6];
  if (l.vv == 1 || l.vv == 3 || l.vv == 9 || l.cc == 0 || l.cc == 11 || l.cc == 12 || l.cc == 15)
    past = tam({136, 238});
  if (HasParts(l, 18, 0) || HasParts(l, 6, 0)) {
    past = tam({72, 136, 238});
    m.drop = true;
  }
  if (HasParts(l, 13, 0) || HasParts(l, 16, 0)) {
    past = tam({77, 136, 238});
    m.drop = true;
  }
}

std::string WeakFuture(const LetterParts& l) {
  if (l.vv == 1 || HasParts(l, 12, 5)) return tam({138, 240});
  if (HasParts(l, 6, 0) || HasParts(l, 18, 0)) return tam({138});
  return tam({154});
}

}  // namespace

TenseMarkers ChooseTenseMarkers(const std::string& last, const std::string& before,
                                bool pluralNeuterPresent) {
  const LetterParts l = PartsOf(last);
  // Slots 0 and 4 are never filled. A past slot also stays "" when none of its tests match.
  TenseMarkers m;
  m.slot[1] = pluralNeuterPresent ? tam({65, 161, 193}) : tam({65, 193});
  m.slot[5] = pluralNeuterPresent ? tam({130, 65, 161, 193}) : tam({130, 65, 193});
  ChooseWeakPast(l, before, m);
  ChooseStrongPast(l, m);
  m.slot[3] = WeakFuture(l);
  m.slot[7] = tam({138, 240});
  return m;
}

}  // namespace orunel
