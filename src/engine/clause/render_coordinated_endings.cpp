// The rendering rule coordinated_endings: in "for us and for them" the first ending belongs to the
// noun before "and", which a case ending never takes; each noun takes its ending and உம் in
// place of "and" (அவனுக்காகவும் அவளுக்காகவும், never மற்றுமுக்காக). It acts inside the pass of
// preposition_endings, which gives the endings.
#include <utility>

#include "dictionary/word_codes.h"
#include "engine/clause/renderer.h"

namespace orunel::rendering {

// A preposition at i after "and", a noun before that.
bool Renderer::EndingBeforeCoordinatedNoun(int i) {
  return at(i).pid == Pid::Preposition && i >= 2 && at(i - 2).nid > Nid::None && IsAnd(i - 1);
}

// The preposition moves before "and", whose Tamil goes, and the next two endings attached take
// உம் after them.
void Renderer::GiveEachNounItsEnding(int i) {
  std::swap(at(i - 1), at(i));
  at(i).tword.clear();
  coordinatedEndings_ = 2;
}

}  // namespace orunel::rendering
