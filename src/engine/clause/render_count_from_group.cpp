// The rendering rule count_from_group: "of" between a group and a count taken from it (two of
// them, some of my friends, none of them) gives the group இல், never the genitive (அவற்றில்
// இரண்டு, என் நண்பர்களில் சில, அவற்றில் எதுவும்). It acts inside the pass of preposition_endings.
#include <string>

#include "dictionary/word_codes.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/renderer.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"

namespace orunel::rendering {

using namespace tam_words;

// The genitive "of" at i between a noun and a number, a quantifier or "none"; "all of" keeps
// the genitive.
bool Renderer::CountsFromItsGroup(int i) {
  if (i == 0 || i + 1 >= ub() || at(i).eword != "of" || at(i - 1).nid <= Nid::None) return false;
  const WordRecord& count = at(i + 1);
  const Lexicon& words = context_.Words();
  const bool none =
      words.Is(count.eword, WordClass::Negative) && words.Is(count.eword, WordClass::IndefiniteThing);
  return count.tense == RowTense::NumberWord || none ||
         (words.Is(count.eword, WordClass::Quantifier) && count.eword != "all");
}

// The group takes இல் in place of the genitive, which says nothing more. "we" takes it on its
// oblique stem (நம்மில், எங்களில்; never நாமில்).
void Renderer::TakeTheCountFromItsGroup(int i) {
  std::string group = at(i - 1).tword;
  if (group == kNaam.view()) group = kNam.str();
  if (group == kNaangkall.view()) group = kEngkall.str();
  at(i - 1).tword = JoinSuffix(context_, group, kIl.str(), 1);
  at(i).tword.clear();
}

}  // namespace orunel::rendering
