/*
 * For each row after a copula word or a base copula, looks for a row coded as a plain noun that
 * ends the sentence or comes before a preposition and has an adjective sense with no noun code.
 * Such a row is held as a noun token and then re-coded as an adjective.
 */
#include "engine/sentence/rows/predicate_adjectives.h"

#include <algorithm>

#include "dictionary/dictionary_db.h"
#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/sentence/rows/verb_noun_ambiguity.h"

namespace orunel {
namespace {

bool HasAdjectiveSense(Dictionary& dictionary, const std::string& word) {
  const std::vector<WordRow> senses = AmbigueRows(dictionary, DictionaryKey(word));
  return std::any_of(senses.begin(), senses.end(), [](const WordRow& sense) {
    // A sense with no nid defaults to None, so it still counts as the adjective sense.
    return sense.oid.value_or(Oid::Other) == Oid::Adjective && sense.nid.value_or(Nid::None) == Nid::None;
  });
}

}  // namespace

void HoldPredicateAdjectives(SentenceCall& call, std::vector<std::string>& sentenceWords, WordHolder& holder,
                             Dictionary& dictionary) {
  const Lexicon& lexicon = dictionary.WordLexicon();
  const WordAttributeTable& attrs = call.WordAttributes;
  // Starting at row 1 keeps r - 1 in range. A determiner before the word fails the copula test, so
  // "is the patient" keeps its noun.
  for (int r = 1; r < call.WordRowCount; ++r) {
    const std::string& before = attrs.Text(r - 1, kAttrWord);
    if (!IsCopulaWord(lexicon, before) && !lexicon.Is(before, WordClass::BaseCopula)) continue;
    const bool noun = attrs.Number(r, kAttrVid) == Vid::None && attrs.Number(r, kAttrNid) > Nid::None &&
                      attrs.Number(r, kAttrOid) == Oid::Other;
    // A noun after it makes the word its modifier (a patient's room, is patient care).
    const bool alone = r + 1 >= call.WordRowCount || attrs.Number(r + 1, kAttrPid) == Pid::Preposition;
    if (!noun || !alone || !HasAdjectiveSense(dictionary, attrs.Text(r, kAttrWord))) continue;
    HoldWordAsNoun(call, sentenceWords, holder, r);
    HoldAsAdjective(call, r);
  }
}

}  // namespace orunel
