#include "engine/sentence/frame/addressee.h"

#include <algorithm>

#include "dictionary/dictionary_db.h"
#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/shared/row_categories.h"

namespace orunel {
namespace {

// The person an addressee verb is said to: an object pronoun alone (told her the news, asked
// me) or a phrase up to its first noun when that noun names a person (told her mother the news,
// asked the teacher a question). Empty when the object names no person (told a story).
PlacedWords AddresseeOf(const Lexicon& lexicon, const SentenceCall& call, const PlacedWords& object) {
  // "anyone" and its kin have no -இடம் form of their own (யாரிடமும்): they keep the verb's case.
  if (object.empty() || lexicon.Is(object[0], WordClass::IndefinitePerson)) return {};
  // "her" before a noun is its possessive (told her mother the news).
  const bool possessive = IsObjectOrPossessive(lexicon, object[0]);
  if ((IsPersonPronoun(lexicon, object[0]) && !possessive) ||
      (possessive && (object.size() == 1 || OpensAPhrase(lexicon, object[1]))))
    return object.Slice(0, 1);
  const WordAttributeTable& attrs = call.WordAttributes;
  for (size_t at = 0; at < object.size(); ++at) {
    const int r = object.RowAt(at);
    const int nid = r == kNoRow ? -1 : attrs.Number(r, kAttrNid);
    const int tense = r == kNoRow ? -1 : attrs.Number(r, kAttrTense);
    // A number counts the noun after it (three languages, two brothers); it names no one.
    if (tense == RowTense::NumberWord) continue;
    if ((r != kNoRow && IsPrepositionRow(attrs, r)) || (at > 0 && OpensAPhrase(lexicon, object[at])))
      return {};
    if (nid > Nid::None && nid != Nid::FollowsPronoun && !OpensAPhrase(lexicon, object[at])) {
      if (nid >= Nid::NonHuman) return {};
      return object.Slice(0, at + 1);
    }
  }
  return {};
}

// The words of a verb group that carry its tense, mood or negation before the verb: auxiliaries,
// modals, "not" and the marks the phrases leave for them (need not).
bool StandsBeforeTheVerb(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Auxiliary) || lexicon.Is(word, WordClass::Modal) ||
         lexicon.Is(word, WordClass::DoAuxiliary) || lexicon.Is(word, WordClass::PerfectAuxiliary) ||
         lexicon.Is(word, WordClass::Copula) || IsNegation(word) || ClauseMarkOf(word) != ClauseMark::None;
}

// The rest after the words the frame took is an act asked of the person: "to" and a verb (asked
// me to close the door, told him to wait).
bool AskedToAct(const Lexicon& lexicon, const SentenceCall& call, const FramedClause& clause,
                const PlacedWords& rest) {
  const size_t from = std::min(clause.restWordsTaken, rest.size());
  return from + 1 < rest.size() && lexicon.Is(rest[from], WordClass::InfinitiveMarker) &&
         IsVerbAt(call, rest.RowAt(from + 1));
}

}  // namespace

std::optional<FramedClause> AddresseeAfterVerb(const Lexicon& lexicon, const SentenceCall& call,
                                               const PlacedWords& group, size_t verbAt,
                                               const PlacedWords& rest) {
  FramedClause clause;
  clause.frame = CaseFrame::Addressee;
  const bool inGroup = verbAt + 1 < group.size();
  const PlacedWords words = inGroup ? group.From(verbAt + 1) : rest;
  // The case marks To and For are the implied "to" and "for" of an indirect object (told her the
  // news).
  const size_t start = !words.empty() && (words[0] == "to" || CaseMarkOf(words[0]) == CaseMark::To ||
                                          CaseMarkOf(words[0]) == CaseMark::For)
                           ? 1
                           : 0;
  if (!inGroup && start == 0) return std::nullopt;
  SetAddressee(clause, AddresseeOf(lexicon, call, words.From(start)));
  // A thing said goes first and the person follows "to" (explained the problem to the teacher),
  // in the verb group or at the front of the rest: the thing stays the verb's object.
  if (clause.addressee.empty() && inGroup && start == 0 &&
      !OpensAVerb(lexicon, call, words[0], words.RowAt(0))) {
    SetVerbGroup(clause, group.Slice(0, verbAt + 1));
    const size_t to =
        static_cast<size_t>(std::find(words.words.begin(), words.words.end(), "to") - words.words.begin());
    if (to < words.size()) {
      SetAddressee(clause, AddresseeOf(lexicon, call, words.From(to + 1)));
      if (clause.addressee.empty()) return std::nullopt;
      PlacedWords thing = words.Slice(0, to);
      thing.Append(words.From(to + 1 + clause.addressee.size()));
      SetThing(clause, std::move(thing));
      return clause;
    }
    if (rest.empty() || rest[0] != "to") return std::nullopt;
    SetAddressee(clause, AddresseeOf(lexicon, call, rest.From(1)));
    if (clause.addressee.empty()) return std::nullopt;
    SetThing(clause, words);
    clause.restWordsTaken = 1 + clause.addressee.size();
    return clause;
  }
  if (clause.addressee.empty()) return std::nullopt;
  const size_t taken = start + clause.addressee.size();
  SetVerbGroup(clause, group.Slice(0, verbAt + 1));
  PlacedWords thing;
  if (inGroup)
    thing = words.From(taken);
  else
    clause.restWordsTaken = taken;
  SetThing(clause, thing);
  // One told or asked to do something is its doer (அவனை நிறுத்தச் சொன்னான்).
  if (!thing.empty() && OpensAVerb(lexicon, call, thing[0], thing.RowAt(0))) return std::nullopt;
  clause.personActs = AskedToAct(lexicon, call, clause, rest);
  return clause;
}

std::optional<FramedClause> FindAddresseeOfFrameVerb(const SentenceCall& call,
                                                     const std::optional<FrameVerb>& verb,
                                                     const Lexicon& lexicon) {
  if (!verb || verb->frame != CaseFrame::Addressee) return std::nullopt;
  return AddresseeAfterVerb(lexicon, call, verb->group, verb->verbAt, verb->rest);
}

std::optional<FramedClause> FindAddressee(const SentenceCall& call, const Constituents& parts,
                                          bool whQuestion, Dictionary& dictionary) {
  if (whQuestion) return std::nullopt;
  const Lexicon& lexicon = dictionary.WordLexicon();
  const PlacedWords group = PlacedWithText(parts.VerbGroup, parts.VerbGroupRows);
  size_t verbAt = 0;
  while (verbAt < group.size() && StandsBeforeTheVerb(lexicon, group[verbAt])) ++verbAt;
  if (verbAt >= group.size()) return std::nullopt;
  const int verbRow = group.RowAt(verbAt);
  const CaseFrame frame =
      IsVerbAt(call, verbRow) ? FrameOfVerbRow(call, verbRow, dictionary) : CaseFrame::None;
  if (frame != CaseFrame::Addressee && frame != CaseFrame::Hearer) return std::nullopt;
  const PlacedWords rest = PlacedWithText(parts.Rest, parts.RestRows);
  std::optional<FramedClause> clause = AddresseeAfterVerb(lexicon, call, group, verbAt, rest);
  // The person after the verb is told to do something (tell him to wait): the complement's rule
  // reads it.
  const size_t after = clause ? clause->restWordsTaken : 0;
  if (!clause || (after < rest.size() && OpensAVerb(lexicon, call, rest[after], rest.RowAt(after))))
    return std::nullopt;
  if (frame == CaseFrame::Hearer) {
    // The one heard is the subject of what they say: நான் சொல்வதைக் கேள், never என்.
    clause->addresseeCase = CaseMark::Said;
    if (const WordClassEntry* pronoun = lexicon.Entry(clause->addressee.front(), WordClass::ObjectPronoun);
        pronoun && !pronoun->pronoun.empty() && clause->addressee.size() == 1)
      clause->addressee.front() = pronoun->pronoun;
  }
  // A phrase a preposition opens after the person (ask him about the tickets) leaves the verb
  // group, where it would take the command's person from the verb.
  size_t phrase = 0;
  while (phrase < clause->thing.size() &&
         !(phrase < clause->thingRows.size() && clause->thingRows[phrase] != kNoRow &&
           IsPrepositionRow(call.WordAttributes, clause->thingRows[phrase])))
    ++phrase;
  const PlacedWords thing{clause->thing, clause->thingRows};
  const PlacedWords prepositionPhrase = thing.From(phrase);
  clause->afterAddressee = prepositionPhrase.words;
  clause->afterAddresseeRows = prepositionPhrase.rows;
  SetThing(*clause, thing.Slice(0, phrase));
  return clause;
}

}  // namespace orunel
