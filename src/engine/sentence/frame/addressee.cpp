#include "engine/sentence/frame/addressee.h"

#include <algorithm>

#include "dictionary/dictionary_db.h"
#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"

namespace orunel {
namespace {

// The person an addressee verb is said to: an object pronoun alone (told her the news, asked
// me) or a phrase up to its first noun when that noun names a person (told her mother the news,
// asked the teacher a question). Empty when the object names no person (told a story).
std::vector<std::string> AddresseeOf(const Lexicon& lexicon, const SentenceCall& call,
                                     const std::vector<std::string>& object) {
  // "anyone" and its kin have no -இடம் form of their own (யாரிடமும்): they keep the verb's case.
  if (object.empty() || lexicon.Is(object.front(), WordClass::IndefinitePerson)) return {};
  // "her" before a noun is its possessive (told her mother the news).
  const bool possessive = IsObjectOrPossessive(lexicon, object.front());
  if ((IsPersonPronoun(lexicon, object.front()) && !possessive) ||
      (possessive && (object.size() == 1 || OpensAPhrase(lexicon, object[1]))))
    return {object.front()};
  const WordAttributeTable& attrs = call.WordAttributes;
  for (size_t at = 0; at < object.size(); ++at) {
    const int r = call.RowOf(object[at]);
    const int nid = r < 0 ? -1 : attrs.Number(r, kAttrNid);
    const int pid = r < 0 ? Pid::None : attrs.Number(r, kAttrPid);
    const int tense = r < 0 ? -1 : attrs.Number(r, kAttrTense);
    // A number counts the noun after it (three languages, two brothers); it names no one.
    if (tense == RowTense::NumberWord) continue;
    if (pid == Pid::Preposition || (at > 0 && OpensAPhrase(lexicon, object[at]))) return {};
    if (nid > Nid::None && nid != Nid::FollowsPronoun && !OpensAPhrase(lexicon, object[at])) {
      if (nid >= Nid::NonHuman) return {};
      return {object.begin(), object.begin() + static_cast<std::ptrdiff_t>(at) + 1};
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
                const std::vector<std::string>& rest) {
  const size_t from = std::min(clause.restWordsTaken, rest.size());
  return from + 1 < rest.size() && lexicon.Is(rest[from], WordClass::InfinitiveMarker) &&
         VerbRowOf(call, rest[from + 1]) >= 0;
}

}  // namespace

std::optional<FramedClause> AddresseeAfterVerb(const Lexicon& lexicon, const SentenceCall& call,
                                               const std::vector<std::string>& group, size_t verbAt,
                                               const std::vector<std::string>& rest) {
  FramedClause clause;
  clause.frame = CaseFrame::Addressee;
  const bool inGroup = verbAt + 1 < group.size();
  const std::vector<std::string> words =
      inGroup ? std::vector<std::string>(group.begin() + static_cast<std::ptrdiff_t>(verbAt) + 1, group.end())
              : rest;
  // The case marks To and For are the implied "to" and "for" of an indirect object (told her the
  // news).
  const size_t start =
      !words.empty() && (words.front() == "to" || CaseMarkOf(words.front()) == CaseMark::To ||
                         CaseMarkOf(words.front()) == CaseMark::For)
          ? 1
          : 0;
  if (!inGroup && start == 0) return std::nullopt;
  clause.addressee =
      AddresseeOf(lexicon, call, {words.begin() + static_cast<std::ptrdiff_t>(start), words.end()});
  // A thing said goes first and the person follows "to" (explained the problem to the teacher),
  // in the verb group or at the front of the rest: the thing stays the verb's object.
  if (clause.addressee.empty() && inGroup && start == 0 && !OpensAVerb(lexicon, call, words.front())) {
    clause.verbGroup.assign(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(verbAt) + 1);
    const auto to = std::find(words.begin(), words.end(), "to");
    if (to != words.end()) {
      clause.addressee = AddresseeOf(lexicon, call, {to + 1, words.end()});
      if (clause.addressee.empty()) return std::nullopt;
      clause.thing.assign(words.begin(), to);
      clause.thing.insert(clause.thing.end(), to + 1 + static_cast<std::ptrdiff_t>(clause.addressee.size()),
                          words.end());
      return clause;
    }
    if (rest.empty() || rest.front() != "to") return std::nullopt;
    clause.addressee = AddresseeOf(lexicon, call, {rest.begin() + 1, rest.end()});
    if (clause.addressee.empty()) return std::nullopt;
    clause.thing = words;
    clause.restWordsTaken = 1 + clause.addressee.size();
    return clause;
  }
  if (clause.addressee.empty()) return std::nullopt;
  const size_t taken = start + clause.addressee.size();
  clause.verbGroup.assign(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(verbAt) + 1);
  if (inGroup)
    clause.thing.assign(words.begin() + static_cast<std::ptrdiff_t>(taken), words.end());
  else
    clause.restWordsTaken = taken;
  // One told or asked to do something is its doer (அவனை நிறுத்தச் சொன்னான்).
  if (!clause.thing.empty() && OpensAVerb(lexicon, call, clause.thing.front())) return std::nullopt;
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
  const std::vector<std::string> group = WordsWithText(parts.VerbGroup);
  size_t verbAt = 0;
  while (verbAt < group.size() && StandsBeforeTheVerb(lexicon, group[verbAt])) ++verbAt;
  if (verbAt >= group.size()) return std::nullopt;
  const int verbRow = VerbRowOf(call, group[verbAt]);
  const CaseFrame frame = verbRow < 0 ? CaseFrame::None : FrameOfVerbRow(call, verbRow, dictionary);
  if (frame != CaseFrame::Addressee && frame != CaseFrame::Hearer) return std::nullopt;
  const std::vector<std::string> rest = WordsWithText(parts.Rest);
  std::optional<FramedClause> clause = AddresseeAfterVerb(lexicon, call, group, verbAt, rest);
  // The person after the verb is told to do something (tell him to wait): the complement's rule
  // reads it.
  if (!clause ||
      (clause->restWordsTaken < rest.size() && OpensAVerb(lexicon, call, rest[clause->restWordsTaken])))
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
  const auto phrase = std::find_if(clause->thing.begin(), clause->thing.end(), [&](const std::string& word) {
    const int r = call.RowOf(word);
    return r >= 0 && call.WordAttributes.Number(r, kAttrPid) == Pid::Preposition;
  });
  clause->afterAddressee.assign(phrase, clause->thing.end());
  clause->thing.erase(phrase, clause->thing.end());
  return clause;
}

}  // namespace orunel
