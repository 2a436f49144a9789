#include "engine/sentence/constituents/reflexive_pronouns.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/clause/clause_codes.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"
#include "platform/one_of.h"

namespace orunel {
namespace {

// A reflexive (a reflexive row of the lexicon), the subject pronoun it belongs to, and the nid of
// a noun subject it may stand for (0: a noun subject never takes it): a third person's own nid as
// the dictionary gives it (himself: he, themselves: they).
struct Reflexive {
  std::string pronoun;
  int nounNid = 0;
};

std::optional<Reflexive> FindReflexive(const Lexicon& lexicon, const SentenceCall& call,
                                       const std::string& word) {
  const WordClassEntry* entry = lexicon.Entry(word, WordClass::Reflexive);
  if (!entry) return std::nullopt;
  Reflexive reflexive{entry->pronoun, 0};
  const int r = call.RowOf(word);
  if (entry->person == 3 && r >= 0) reflexive.nounNid = call.WordAttributes.Number(r, kAttrNid);
  return reflexive;
}

bool IsVerbWord(const SentenceCall& call, const std::string& word) {
  const int r = call.RowOf(word);
  return r >= 0 && IsVerbOtherThanBe(call.WordAttributes, r);
}

bool IsPreposition(const SentenceCall& call, const std::string& word) {
  const int r = call.RowOf(word);
  return r >= 0 && call.WordAttributes.Number(r, kAttrPid) == Pid::Preposition;
}

// The reflexive belongs to the subject words: the same pronoun, or a noun subject of its class
// (a plural noun subject for themselves: the boys, the children).
bool BelongsToSubject(const Lexicon& lexicon, const SentenceCall& call, const Reflexive& reflexive,
                      const std::vector<std::string>& subject) {
  if (subject.empty()) return false;
  const WordClassEntry* pronoun = lexicon.Entry(subject.front(), WordClass::SubjectPronoun);
  if (subject.size() == 1 && pronoun) return subject.front() == reflexive.pronoun;
  // A first or second person never stands for a noun's reflexive.
  if (reflexive.nounNid == 0 || (pronoun && pronoun->person < 3)) return false;
  const int head = call.RowOf(subject.back());
  if (head < 0) return false;
  const int nid = call.WordAttributes.Number(head, kAttrNid);
  const bool plural = call.WordAttributes.Text(head, kAttrByAltword) == "1" || nid == Nid::Plural;
  if (reflexive.nounNid == Nid::Plural) return plural;
  return !plural && nid == reflexive.nounNid;
}

// Takes out of the phrase its word with text number `index` (counted among the words with text);
// the emptied places stay.
void TakeOut(PhraseWords& phrase, size_t index) {
  for (auto word = phrase.begin(); word != phrase.end(); ++word) {
    if (word->empty()) continue;
    if (index == 0) {
      phrase.erase(word);
      return;
    }
    --index;
  }
}

}  // namespace

void MarkReflexivePronouns(const Lexicon& lexicon, const SentenceCall& call, Constituents& parts,
                           ClauseContext& clause) {
  clause.EmphaticSubject = false;
  clause.ReflexiveObject = false;
  std::vector<std::string> subject = WordsWithText(parts.Subject);

  // "I myself saw it": the reflexive closes the subject.
  if (subject.size() >= 2) {
    const std::optional<Reflexive> reflexive = FindReflexive(lexicon, call, subject.back());
    std::vector<std::string> own(subject.begin(), subject.end() - 1);
    if (reflexive && BelongsToSubject(lexicon, call, *reflexive, own)) {
      TakeOut(parts.Subject, own.size());
      clause.EmphaticSubject = true;
      return;
    }
  }

  const std::vector<std::string> verbGroup = WordsWithText(parts.VerbGroup);
  for (size_t i = 1; i < verbGroup.size(); ++i) {
    const std::optional<Reflexive> reflexive = FindReflexive(lexicon, call, verbGroup[i]);
    if (!reflexive || !BelongsToSubject(lexicon, call, *reflexive, subject)) continue;
    const std::string& before = verbGroup[i - 1];
    if (IsVerbWord(call, before)) {
      clause.ReflexiveObject = true;  // hurt himself
    } else if (i + 1 == verbGroup.size() && !IsPreposition(call, before)) {
      TakeOut(parts.VerbGroup, i);  // did it ourselves
      clause.EmphaticSubject = true;
    }
    return;
  }
}

}  // namespace orunel
