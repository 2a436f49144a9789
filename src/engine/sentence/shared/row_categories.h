#pragma once
// What a looked-up row is to the sentence rules: the categories they ask of the row at a position
// (a verb here, a finite verb group, a plain adverb ...), declared once over the row's codes
// (word_codes.h) and the lexicon's word classes (lexicon.h). A rule asks these by position; where
// two rules need a different sense of "verb", each sense is a category of its own, named for what
// it holds. Each is read from the row's cells and, at most, a few class questions: no lookup.
#include <string>

#include "dictionary/lexicon.h"
#include "dictionary/word_codes.h"
#include "engine/sentence/shared/word_attributes.h"

namespace orunel {

// Any verb code: a verb form, its -ing row, a form of "be" or "not" (vid above 0).
inline bool HasVerbCode(const WordAttributeTable& attrs, int r) {
  return attrs.Number(r, kAttrVid) > Vid::None;
}

// A verb row other than a form of "be": a verb form, its -ing row or "not". Only such a row has
// the word id of a verb, and with it the verb's traits and case frame.
inline bool IsVerbOtherThanBe(const WordAttributeTable& attrs, int r) {
  const int vid = attrs.Number(r, kAttrVid);
  return vid > Vid::None && vid != Vid::Copula;
}

// A verb row not read as a non-human noun ("it" sense: a walk, the run): any verb code.
inline bool IsVerbNotThing(const WordAttributeTable& attrs, int r) {
  return attrs.Number(r, kAttrVid) > Vid::None && attrs.Number(r, kAttrNid) != Nid::NonHuman;
}

// A verb's plain form: a verb form in the present, or a base form that is also a participle
// (come, put), which is the plain form where a clause or an act opens with it.
inline bool IsPlainVerbForm(const WordAttributeTable& attrs, int r) {
  const int tense = attrs.Number(r, kAttrTense);
  return attrs.Number(r, kAttrVid) == Vid::VerbForm &&
         (tense == RowTense::Present || tense == RowTense::SettledByContext);
}

// A verb row that is not read as a noun: no noun code, or the -ing participle, which stays a verb
// even where the mood phase gave it a noun's (a man waiting).
inline bool IsVerbNotNoun(const WordAttributeTable& attrs, int r) {
  return attrs.Number(r, kAttrVid) > Vid::None &&
         (attrs.Number(r, kAttrNid) == Nid::None ||
          attrs.Number(r, kAttrTense) == RowTense::PresentParticiple);
}

// A plain adverb: an adverb row with no verb code (now, quickly; not an adverb sense of a verb).
inline bool IsPlainAdverbRow(const WordAttributeTable& attrs, int r) {
  return attrs.Number(r, kAttrOid) == Oid::Adverb && attrs.Number(r, kAttrVid) == Vid::None;
}

// An adverb and nothing else: an adverb row with no verb code and no noun code (already, just).
inline bool IsOnlyAnAdverbRow(const WordAttributeTable& attrs, int r) {
  return attrs.Number(r, kAttrOid) == Oid::Adverb && attrs.Number(r, kAttrVid) == Vid::None &&
         attrs.Number(r, kAttrNid) == Nid::None;
}

// A noun and nothing else: a noun code, no verb code, no preposition code (the river, a book).
inline bool IsNounOnly(const WordAttributeTable& attrs, int r) {
  return attrs.Number(r, kAttrNid) > Nid::None && attrs.Number(r, kAttrVid) == Vid::None &&
         attrs.Number(r, kAttrPid) == Pid::None;
}

// A preposition: a row with the preposition code (in, by, about).
inline bool IsPrepositionRow(const WordAttributeTable& attrs, int r) {
  return attrs.Number(r, kAttrPid) == Pid::Preposition;
}

// A plain adjective: an adjective row with no verb code (old, hungry; not a verb's participle).
inline bool IsPlainAdjectiveRow(const WordAttributeTable& attrs, int r) {
  return attrs.Number(r, kAttrOid) == Oid::Adjective && attrs.Number(r, kAttrVid) == Vid::None;
}

// A verb's helper: an auxiliary, a modal, a form of "be", "do" or "have" (a verb may follow it in
// the same group).
inline bool IsVerbHelper(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  const WordClassSet classes = lexicon.ClassesOf(attrs.Text(r, kAttrWord));
  return classes.Has(WordClass::Auxiliary) || classes.Has(WordClass::Modal) ||
         classes.Has(WordClass::Copula) || classes.Has(WordClass::DoAuxiliary) ||
         classes.Has(WordClass::PerfectAuxiliary);
}

// A word that carries a verb group: a helper, or a verb form or form of "be" that is not read as a
// non-human noun ("it" sense: a walk, the run).
inline bool CarriesVerbGroup(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  if (IsVerbHelper(lexicon, attrs, r)) return true;
  const int vid = attrs.Number(r, kAttrVid);
  return (vid == Vid::VerbForm || vid == Vid::Copula) && attrs.Number(r, kAttrNid) != Nid::NonHuman;
}

// A finite verb group opens here: a helper, or a verb that carries a group in the present or the
// past.
inline bool OpensFiniteVerbGroup(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  if (IsVerbHelper(lexicon, attrs, r)) return true;
  const int tense = attrs.Number(r, kAttrTense);
  return CarriesVerbGroup(lexicon, attrs, r) && (tense == RowTense::Present || tense == RowTense::Past);
}

// The relative word of a clause that names a person: who, whom; not which or that (the one that
// broke is a thing), nor whose (its noun follows).
inline bool IsPersonRelative(const Lexicon& lexicon, const std::string& word) {
  const WordClassSet classes = lexicon.ClassesOf(word);
  return classes.Has(WordClass::Relative) && classes.Has(WordClass::QuestionWord) &&
         !classes.Has(WordClass::ThingQuestion) && !classes.Has(WordClass::QuestionPhraseHead);
}

// The row of a pronoun head (or "one" after its article) that opens the sentence before the
// relative word of a person (those who came, the one who came); -1 without one.
inline int OpeningRelativeHead(const Lexicon& lexicon, const WordAttributeTable& attrs, int rowCount) {
  const int head = lexicon.Is(attrs.Text(0, kAttrWord), WordClass::Article) ? 1 : 0;
  if (head + 1 >= rowCount || !lexicon.Is(attrs.Text(head, kAttrWord), WordClass::RelativeHead)) return -1;
  return IsPersonRelative(lexicon, attrs.Text(head + 1, kAttrWord)) ? head : -1;
}

}  // namespace orunel
