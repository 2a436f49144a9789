#include "engine/sentence/infinitive_complements.h"

#include "dictionary/word_codes.h"
#include "engine/sentence/shared/row_categories.h"

namespace orunel {
namespace {

// The traits of the verb at row r; none for a row that is no verb or has no word id.
VerbTraits TraitsAt(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  if (r < 0 || !IsVerbOtherThanBe(attrs, r)) return {};
  const std::string& id = attrs.Text(r, kAttrWordid);
  if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 12) return {};
  return lexicon.TraitsOf(std::stoll(id));
}

// A word that may stand for the person asked: a pronoun, an article, a name or a noun (no verb,
// no preposition).
bool PersonWord(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  return r >= 0 && attrs.Number(r, kAttrVid) == Vid::None && attrs.Number(r, kAttrPid) == Pid::None &&
         !lexicon.Is(attrs.Text(r, kAttrWord), WordClass::InfinitiveMarker);
}

}  // namespace

VerbTraits::Complement ComplementOfTo(const Lexicon& lexicon, const WordAttributeTable& attrs, int toRow) {
  using Complement = VerbTraits::Complement;
  if (toRow < 1 || !lexicon.Is(attrs.Text(toRow, kAttrWord), WordClass::InfinitiveMarker))
    return Complement::None;
  // A verb of a wish takes an infinitive as "try" does (want to go).
  const Complement before = TraitsAt(lexicon, attrs, toRow - 1).complement;
  if (before == Complement::Infinitive || before == Complement::Wish) return Complement::Infinitive;
  for (int verb = toRow - 2; verb >= toRow - 3 && PersonWord(lexicon, attrs, verb + 1); --verb) {
    const Complement asking = TraitsAt(lexicon, attrs, verb).complement;
    if (asking == Complement::Request) return Complement::Request;
    // The wish a clause of its own did not take (wish_clauses): the verb wished for is a verb.
    if (asking == Complement::Wish) return Complement::Infinitive;
    // The act a verb allows the person is a verb (allowed the children to play).
    if (asking == Complement::Allow) return Complement::Infinitive;
  }
  return Complement::None;
}

}  // namespace orunel
