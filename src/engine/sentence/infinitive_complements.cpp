#include "engine/sentence/infinitive_complements.h"

#include "dictionary/word_codes.h"

namespace orunel {
namespace {

// The traits of the verb at row r; none for a row that is no verb or has no word id.
VerbTraits TraitsAt(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  if (r < 0 || attrs.Number(r, kAttrVid) <= Vid::None || attrs.Number(r, kAttrVid) == Vid::Copula) return {};
  const std::string& id = attrs.Text(r, kAttrWordid);
  if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 12) return {};
  return lexicon.TraitsOf(std::stoll(id));
}

// A word that may stand for the person asked: a pronoun, an article, a name or a noun (no verb,
// no preposition).
bool PersonWord(const WordAttributeTable& attrs, int r) {
  return r >= 0 && attrs.Number(r, kAttrVid) == Vid::None && attrs.Number(r, kAttrPid) == Pid::None &&
         attrs.Text(r, kAttrWord) != "to";
}

}  // namespace

VerbTraits::Complement ComplementOfTo(const Lexicon& lexicon, const WordAttributeTable& attrs, int toRow) {
  using Complement = VerbTraits::Complement;
  if (toRow < 1 || attrs.Text(toRow, kAttrWord) != "to") return Complement::None;
  if (TraitsAt(lexicon, attrs, toRow - 1).complement == Complement::Infinitive) return Complement::Infinitive;
  for (int verb = toRow - 2; verb >= toRow - 3 && PersonWord(attrs, verb + 1); --verb)
    if (TraitsAt(lexicon, attrs, verb).complement == Complement::Request) return Complement::Request;
  return Complement::None;
}

}  // namespace orunel
