// The rendering rule quantifier_order: a demonstrative before a quantifier of its noun stands first.
#include <utility>

#include "dictionary/word_codes.h"
#include "engine/clause/renderer.h"

namespace orunel::rendering {

// Tamil points before it counts: "all these boys" is இந்த எல்லாப் பையன்களும், "both these
// boys" இந்த இரண்டு பையன்களும் (never எல்லா இந்தப் பையன்களும்). The noun keeps the உம். The
// quantifier is told by its row (a counting adjective: all, both, some), as "both" is one too.
void Renderer::PutDemonstrativesBeforeQuantifiers() {
  const Lexicon& words = context_.Words();
  for (int i = 0; i + 2 <= ub(); ++i) {
    const WordRecord& demonstrative = at(i + 1);
    const WordRecord& after = at(i + 2);
    const bool beforeItsNoun = after.nid > Nid::None || after.oid == Oid::Adjective;
    if (IsQuantifier(at(i)) && !words.Is(at(i).eword, WordClass::Demonstrative) &&
        words.Is(demonstrative.eword, WordClass::Demonstrative) &&
        IsDemonstrativeAdjective(demonstrative.tword) && beforeItsNoun)
      std::swap(at(i), at(i + 1));
  }
}

}  // namespace orunel::rendering
