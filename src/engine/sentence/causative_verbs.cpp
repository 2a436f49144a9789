#include "engine/sentence/causative_verbs.h"

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"

namespace orunel {
namespace {

using Complement = VerbTraits::Complement;

// The longest phrase that names the person: her son, the old man.
constexpr int kLongestPerson = 3;

// The trait of the verb at row r; None for a row that is no verb or has no word id.
Complement ComplementAt(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  if (attrs.Number(r, kAttrVid) <= Vid::None || attrs.Number(r, kAttrVid) == Vid::Copula)
    return Complement::None;
  const std::string& id = attrs.Text(r, kAttrWordid);
  if (id.empty() || id.size() > 12 || id.find_first_not_of("0123456789") != std::string::npos)
    return Complement::None;
  return lexicon.TraitsOf(std::stoll(id)).complement;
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
// (not "it") or a noun of people (her son, the children; not a bid, its run, three beats, your
// own).
bool NamesAPersonRow(const Lexicon& lexicon, const WordAttributeTable& attrs, int r) {
  const std::string& word = attrs.Text(r, kAttrWord);
  if (lexicon.Is(word, WordClass::ObjectPronoun)) return word != "it";
  const int nid = attrs.Number(r, kAttrNid);
  return nid > Nid::None && nid < Nid::NonHuman && attrs.Number(r, kAttrTense) != RowTense::NumberWord &&
         !lexicon.Is(word, WordClass::Possessive) && !lexicon.Is(word, WordClass::Determiner);
}

// A verb's plain form: the verb the person is made or let to do.
bool PlainVerbRow(const WordAttributeTable& attrs, int r) {
  const int tense = attrs.Number(r, kAttrTense);
  return attrs.Number(r, kAttrVid) == Vid::VerbForm &&
         (tense == RowTense::Present || tense == RowTense::SettledByContext);
}

// I, me, we, us.
bool SpeakerPronoun(const Lexicon& lexicon, const std::string& word) {
  const WordClassEntry* pronoun = lexicon.Entry(word, WordClass::ObjectPronoun);
  if (!pronoun) pronoun = lexicon.Entry(word, WordClass::SubjectPronoun);
  return pronoun && pronoun->person == 1;
}

}  // namespace

CausativeVerb FindCausativeVerb(const Lexicon& lexicon, const SentenceCall& call) {
  const WordAttributeTable& attrs = call.WordAttributes;
  const int rows = std::min(call.WordRowCount, attrs.Rows());
  for (int verb = 0; verb + 2 < rows; ++verb) {
    const Complement complement = ComplementAt(lexicon, attrs, verb);
    if (complement != Complement::Causative && complement != Complement::Let) continue;
    if (complement == Complement::Let && SpeakerPronoun(lexicon, attrs.Text(verb + 1, kAttrWord))) continue;
    for (int after = verb + 2; after <= verb + 1 + kLongestPerson && after < rows; ++after) {
      if (!PersonRow(lexicon, attrs, after - 1)) break;
      if (PlainVerbRow(attrs, after) && NamesAPersonRow(lexicon, attrs, after - 1)) return {complement, verb};
    }
  }
  return {};
}

void SettleCausativeVerb(const CausativeVerb& verb, SentenceCall& call) {
  call.PersonVerb = verb.kind;
  if (verb.row < 0) return;
  WordAttributeTable& attrs = call.WordAttributes;
  const int pid = attrs.Number(verb.row, kAttrPid);
  if (pid == Pid::PresentPerfect || pid == Pid::PastPerfect) attrs.Set(verb.row, kAttrPid, "0");
}

}  // namespace orunel
