#include "engine/sentence/verb_object.h"

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/shared/row_categories.h"

namespace orunel {
namespace {

// What a word's looked-up row makes it: a verb, a noun, a preposition or an adverb. A word with
// no row (one a rule put in) is none of them.
struct WordKinds {
  bool verb = false;
  bool noun = false;
  bool preposition = false;
  bool adverb = false;
};

WordKinds KindsAt(const SentenceCall& call, int row) {
  const WordAttributeTable& attrs = call.WordAttributes;
  if (row == kNoRow || row >= call.WordRowCount || row >= attrs.Rows()) return {};
  return {IsVerbOtherThanBe(attrs, row), attrs.Number(row, kAttrNid) > Nid::None,
          attrs.Number(row, kAttrPid) > Pid::None, attrs.Number(row, kAttrOid) == Oid::Adverb};
}

// A word of the verb group that carries its tense or negation, not the verb itself.
bool AuxiliaryWord(const Lexicon& lexicon, const std::string& word) {
  if (IsNegation(word)) return true;
  const WordClassSet classes = lexicon.ClassesOf(word);
  return classes.Has(WordClass::Auxiliary) || classes.Has(WordClass::Copula) ||
         classes.Has(WordClass::DoAuxiliary) || classes.Has(WordClass::PerfectAuxiliary) ||
         classes.Has(WordClass::Modal);
}

// The verb of the verb group, past its auxiliaries: its place in group, or group.size() for none.
size_t OwnVerbAt(const Lexicon& lexicon, const SentenceCall& call, const PlacedWords& group) {
  size_t at = 0;
  while (at < group.size() && (AuxiliaryWord(lexicon, group[at]) || !KindsAt(call, group.RowAt(at)).verb))
    ++at;
  return at;
}

// An adverb and nothing else (already, here, quickly): it says nothing of an object.
bool OnlyAnAdverb(const Lexicon& lexicon, const SentenceCall& call, const PlacedWords& words, size_t at) {
  const WordKinds kinds = KindsAt(call, words.RowAt(at));
  return (kinds.adverb && !kinds.verb && !kinds.noun) || lexicon.Is(words[at], WordClass::PlaceDemonstrative);
}

// The word opens a phrase that is no object: a preposition, or a time said without one
// (yesterday, tonight). An implied preposition (a case mark: gave him the book) opens the
// person before the object.
bool OpensNoObject(const Lexicon& lexicon, const SentenceCall& call, const PlacedWords& words, size_t at) {
  const std::string& word = words[at];
  if (CaseMarkOf(word) != CaseMark::None) return false;
  return KindsAt(call, words.RowAt(at)).preposition || lexicon.Is(word, WordClass::TimeAdverb) ||
         lexicon.Is(word, WordClass::TimeNoun);
}

}  // namespace

bool VerbGroupHasOwnVerb(const Lexicon& lexicon, const SentenceCall& call, const Constituents& parts) {
  const PlacedWords group = PlacedWithText(parts.VerbGroup, parts.VerbGroupRows);
  return OwnVerbAt(lexicon, call, group) < group.size();
}

bool VerbGroupHasObject(const Lexicon& lexicon, const SentenceCall& call, const Constituents& parts) {
  const PlacedWords group = PlacedWithText(parts.VerbGroup, parts.VerbGroupRows);
  size_t next = OwnVerbAt(lexicon, call, group);
  if (next == group.size()) return true;
  for (++next; next < group.size() && OnlyAnAdverb(lexicon, call, group, next);) ++next;
  if (next < group.size()) return !OpensNoObject(lexicon, call, group, next);
  const PlacedWords rest = PlacedWithText(parts.Rest, parts.RestRows);
  return !rest.empty() && !OpensNoObject(lexicon, call, rest, 0);
}

}  // namespace orunel
