#include "engine/sentence/verb_object.h"

#include <algorithm>

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/shared/row_categories.h"

namespace orunel {
namespace {

// The codes of a word's looked-up rows, joined: whether any row makes it a verb, a noun, a
// preposition or an adverb.
struct WordKinds {
  bool found = false;
  bool verb = false;
  bool noun = false;
  bool preposition = false;
  bool adverb = false;
};

WordKinds KindsOf(const SentenceCall& call, const std::string& word) {
  const WordAttributeTable& attrs = call.WordAttributes;
  WordKinds kinds;
  for (int r = 0; r < call.WordRowCount && r < attrs.Rows(); ++r) {
    if (attrs.Text(r, kAttrWord) != word) continue;
    kinds.found = true;
    kinds.verb = kinds.verb || IsVerbOtherThanBe(attrs, r);
    kinds.noun = kinds.noun || attrs.Number(r, kAttrNid) > Nid::None;
    kinds.preposition = kinds.preposition || attrs.Number(r, kAttrPid) > Pid::None;
    kinds.adverb = kinds.adverb || attrs.Number(r, kAttrOid) == Oid::Adverb;
  }
  return kinds;
}

// A word of the verb group that carries its tense or negation, not the verb itself.
bool AuxiliaryWord(const Lexicon& lexicon, const std::string& word) {
  if (IsNegation(word)) return true;
  const WordClassSet classes = lexicon.ClassesOf(word);
  return classes.Has(WordClass::Auxiliary) || classes.Has(WordClass::Copula) ||
         classes.Has(WordClass::DoAuxiliary) || classes.Has(WordClass::PerfectAuxiliary) ||
         classes.Has(WordClass::Modal);
}

// An adverb and nothing else (already, here, quickly): it says nothing of an object.
bool OnlyAnAdverb(const Lexicon& lexicon, const SentenceCall& call, const std::string& word) {
  const WordKinds kinds = KindsOf(call, word);
  return (kinds.adverb && !kinds.verb && !kinds.noun) || lexicon.Is(word, WordClass::PlaceDemonstrative);
}

// The word opens a phrase that is no object: a preposition, or a time said without one
// (yesterday, tonight). An implied preposition (a case mark: gave him the book) opens the
// person before the object.
bool OpensNoObject(const Lexicon& lexicon, const SentenceCall& call, const std::string& word) {
  if (CaseMarkOf(word) != CaseMark::None) return false;
  return KindsOf(call, word).preposition || lexicon.Is(word, WordClass::TimeAdverb) ||
         lexicon.Is(word, WordClass::TimeNoun);
}

}  // namespace

bool VerbGroupHasOwnVerb(const Lexicon& lexicon, const SentenceCall& call, const Constituents& parts) {
  const std::vector<std::string> group = WordsWithText(parts.VerbGroup);
  return std::any_of(group.begin(), group.end(), [&](const std::string& word) {
    return !AuxiliaryWord(lexicon, word) && KindsOf(call, word).verb;
  });
}

bool VerbGroupHasObject(const Lexicon& lexicon, const SentenceCall& call, const Constituents& parts) {
  const std::vector<std::string> group = WordsWithText(parts.VerbGroup);
  const auto verb = std::find_if(group.begin(), group.end(), [&](const std::string& word) {
    return !AuxiliaryWord(lexicon, word) && KindsOf(call, word).verb;
  });
  if (verb == group.end()) return true;
  const auto next = std::find_if(verb + 1, group.end(),
                                 [&](const std::string& word) { return !OnlyAnAdverb(lexicon, call, word); });
  if (next != group.end()) return !OpensNoObject(lexicon, call, *next);
  const std::vector<std::string> rest = WordsWithText(parts.Rest);
  return !rest.empty() && !OpensNoObject(lexicon, call, rest.front());
}

}  // namespace orunel
