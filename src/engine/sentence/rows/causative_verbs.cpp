#include "engine/sentence/rows/causative_verbs.h"

#include <algorithm>

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/rows/implied_prepositions.h"
#include "engine/sentence/shared/row_categories.h"

namespace orunel {
namespace {

using Complement = VerbTraits::Complement;

// The longest phrase that names the person: her son, the old man.
constexpr int kLongestPerson = 3;

// The trait of the verb at row r; None for a row that is no verb or has no word id.
Complement ComplementAt(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  if (!IsVerbOtherThanBe(attrs, r)) return Complement::None;
  const std::string& id = attrs.Text(r, kAttrWordid);
  if (id.empty() || id.size() > 12 || id.find_first_not_of("0123456789") != std::string::npos)
    return Complement::None;
  return lexicon.TraitsOf(std::stoll(id)).complement;
}

bool PersonVerbKind(Complement complement) {
  return complement == Complement::Causative || complement == Complement::Let ||
         complement == Complement::Help || complement == Complement::Request ||
         complement == Complement::Allow;
}

// A word of the phrase that names the person: no verb and no preposition; a noun, a pronoun or
// what opens a noun phrase.
bool PersonRow(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  const std::string& word = attrs.Text(r, kAttrWord);
  if (attrs.Number(r, kAttrVid) != Vid::None || attrs.Number(r, kAttrPid) != Pid::None || IsNegation(word))
    return false;
  return attrs.Number(r, kAttrNid) > Nid::None || lexicon.Is(word, WordClass::ObjectPronoun) ||
         lexicon.Is(word, WordClass::Article) || lexicon.Is(word, WordClass::Determiner) ||
         lexicon.Is(word, WordClass::Possessive);
}

// The word that ends the phrase names a person, one who can be made or let to act: a pronoun
// that names one (not "it") or a noun of people (her son, the children; not a bid, its run,
// three beats, your own).
bool NamesAPersonRow(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  const std::string& word = attrs.Text(r, kAttrWord);
  if (const WordClassEntry* pronoun = lexicon.Entry(word, WordClass::ObjectPronoun)) return pronoun->rational;
  const int nid = attrs.Number(r, kAttrNid);
  return nid > Nid::None && nid < Nid::NonHuman && attrs.Number(r, kAttrTense) != RowTense::NumberWord &&
         !lexicon.Is(word, WordClass::Possessive) && !lexicon.Is(word, WordClass::Determiner);
}

// I, me, we, us.
bool SpeakerPronoun(const Lexicon& lexicon, const std::string& word) {
  const WordClassEntry* pronoun = lexicon.Entry(word, WordClass::ObjectPronoun);
  if (!pronoun) pronoun = lexicon.Entry(word, WordClass::SubjectPronoun);
  return pronoun && pronoun->person == 1;
}

// The act after the person at row `after`: a plain verb, or for a verb that asks for an action or
// allows it the infinitive's "to" and a plain verb.
bool ActAt(const Lexicon& lexicon, const WordAttributeTable& attrs, int rows, int after, Complement kind) {
  if (kind != Complement::Request && kind != Complement::Allow) return IsPlainVerbForm(attrs, after);
  return after + 1 < rows && lexicon.Is(attrs.Text(after, kAttrWord), WordClass::InfinitiveMarker) &&
         IsPlainVerbForm(attrs, after + 1);
}

}  // namespace

CausativeVerb FindCausativeVerb(const Lexicon& lexicon, const SentenceCall& call) {
  const WordAttributeTable& attrs = call.WordAttributes;
  const int rows = std::min(call.WordRowCount, attrs.Rows());
  for (int verb = 0; verb + 2 < rows; ++verb) {
    const Complement complement = ComplementAt(lexicon, attrs, verb);
    if (!PersonVerbKind(complement)) continue;
    if (complement == Complement::Let && SpeakerPronoun(lexicon, attrs.Text(verb + 1, kAttrWord))) continue;
    for (int after = verb + 2; after <= verb + 1 + kLongestPerson && after < rows; ++after) {
      if (!PersonRow(lexicon, attrs, after - 1)) break;
      if (ActAt(lexicon, attrs, rows, after, complement) && NamesAPersonRow(lexicon, attrs, after - 1))
        return {complement, verb};
    }
  }
  return {};
}

void SettleCausativeVerb(const Lexicon& lexicon, const CausativeVerb& verb, SentenceCall& call,
                         std::vector<std::string>& words) {
  call.PersonVerb = verb.kind;
  if (verb.row < 0) return;
  WordAttributeTable& attrs = call.WordAttributes;
  const int pid = attrs.Number(verb.row, kAttrPid);
  if (pid == Pid::PresentPerfect || pid == Pid::PastPerfect) attrs.Set(verb.row, kAttrPid, "0");
  if (verb.kind != Complement::Help || verb.row + 1 >= attrs.Rows()) return;
  const std::string preposition =
      ExpectedPreposition(lexicon, attrs.Text(verb.row, kAttrWordid), attrs.Text(verb.row + 1, kAttrWord));
  if (!preposition.empty()) InsertPrepositionRow(call, words, verb.row + 1, preposition);
}

WordRecordList JoinPersonFirst(const WordRecordList& rest, const WordRecordList& verbGroup) {
  const std::vector<WordRecord>& group = verbGroup.Items();
  const auto verb = std::find_if(group.begin(), group.end(),
                                 [](const WordRecord& record) { return record.vid > Vid::None; });
  if (verb == group.end()) return WordRecordList::JoinRestAndVerbGroup(rest, verbGroup);
  WordRecordList joined;
  std::vector<WordRecord>& records = joined.Items();
  records.assign(group.begin(), verb);
  // A preposition that opens the act has no noun of the act before it (wait outside: வெளியே); an
  // empty record keeps the person from taking its ending.
  if (!records.empty() && rest.Size() > 1 && rest[0].pid == Pid::Preposition) records.emplace_back();
  // The rest's spare is left out: the verb group's verb takes its place.
  if (rest.Size() > 1) records.insert(records.end(), rest.Items().begin(), rest.Items().end() - 1);
  records.insert(records.end(), verb, group.end());
  records.emplace_back();
  return joined;
}

}  // namespace orunel
