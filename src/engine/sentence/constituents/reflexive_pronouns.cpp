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
                                       const std::string& word, int row) {
  const WordClassEntry* entry = lexicon.Entry(word, WordClass::Reflexive);
  if (!entry) return std::nullopt;
  Reflexive reflexive{entry->pronoun, 0};
  if (entry->person == 3 && row != kNoRow) reflexive.nounNid = call.WordAttributes.Number(row, kAttrNid);
  return reflexive;
}

// The reflexive belongs to the subject words: the same pronoun, or a noun subject of its class
// (a plural noun subject for themselves: the boys, the children).
bool BelongsToSubject(const Lexicon& lexicon, const SentenceCall& call, const Reflexive& reflexive,
                      const PlacedWords& subject) {
  if (subject.empty()) return false;
  const WordClassEntry* pronoun = lexicon.Entry(subject[0], WordClass::SubjectPronoun);
  if (subject.size() == 1 && pronoun) return subject[0] == reflexive.pronoun;
  // A first or second person never stands for a noun's reflexive.
  if (reflexive.nounNid == 0 || (pronoun && pronoun->person < 3)) return false;
  const int head = subject.RowAt(subject.size() - 1);
  if (head == kNoRow) return false;
  const int nid = call.WordAttributes.Number(head, kAttrNid);
  const bool plural = call.WordAttributes.Text(head, kAttrByAltword) == "1" || nid == Nid::Plural;
  if (reflexive.nounNid == Nid::Plural) return plural;
  return !plural && nid == reflexive.nounNid;
}

// Takes out of the phrase its word with text number `index` (counted among the words with text),
// and its row; the emptied places stay.
void TakeOut(PhraseWords& phrase, PhraseRows& rows, size_t index) {
  for (size_t at = 0; at < phrase.size(); ++at) {
    if (phrase[at].empty()) continue;
    if (index == 0) {
      phrase.erase(phrase.begin() + static_cast<std::ptrdiff_t>(at));
      if (at < rows.size()) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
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
  const PlacedWords subject = PlacedWithText(parts.Subject, parts.SubjectRows);

  // "I myself saw it": the reflexive closes the subject.
  if (subject.size() >= 2) {
    const size_t last = subject.size() - 1;
    const std::optional<Reflexive> reflexive =
        FindReflexive(lexicon, call, subject[last], subject.RowAt(last));
    if (reflexive && BelongsToSubject(lexicon, call, *reflexive, subject.Slice(0, last))) {
      TakeOut(parts.Subject, parts.SubjectRows, last);
      clause.EmphaticSubject = true;
      return;
    }
  }

  const PlacedWords verbGroup = PlacedWithText(parts.VerbGroup, parts.VerbGroupRows);
  const WordAttributeTable& attrs = call.WordAttributes;
  for (size_t i = 1; i < verbGroup.size(); ++i) {
    const std::optional<Reflexive> reflexive = FindReflexive(lexicon, call, verbGroup[i], verbGroup.RowAt(i));
    if (!reflexive || !BelongsToSubject(lexicon, call, *reflexive, subject)) continue;
    const int before = verbGroup.RowAt(i - 1);
    if (before != kNoRow && IsVerbOtherThanBe(attrs, before)) {
      clause.ReflexiveObject = true;  // hurt himself
    } else if (i + 1 == verbGroup.size() && (before == kNoRow || !IsPrepositionRow(attrs, before))) {
      TakeOut(parts.VerbGroup, parts.VerbGroupRows, i);  // did it ourselves
      clause.EmphaticSubject = true;
    }
    return;
  }
}

}  // namespace orunel
