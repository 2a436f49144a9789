/*
 * Looks only at the sentence's last two rows. When the last is a plain adverb and the one before
 * it is a predicate after a copula, swaps them in the attribute table, in sentenceWords and in
 * VerbNounFlags, so all three stay aligned.
 */
#include "engine/sentence/rows/predicate_adverbs.h"

#include <utility>

#include "dictionary/word_codes.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/rows/verb_noun_ambiguity.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

bool PlainCodes(const WordAttributeTable& attrs, int r) {
  return attrs.Number(r, kAttrVid) == Vid::None && attrs.Number(r, kAttrPid) == Pid::None;
}

// An adjective, or a word held as the state or sense "be" gives it.
bool IsPredicate(const WordAttributeTable& attrs, int r) {
  if (!PlainCodes(attrs, r)) return false;
  // A held word token counts by its text alone, since the holds rewrite its codes.
  return (attrs.Number(r, kAttrOid) == Oid::Adjective && attrs.Number(r, kAttrNid) == Nid::None) ||
         IsHeldWordToken(attrs.Text(r, kAttrWord));
}

bool IsPlainAdverb(const WordAttributeTable& attrs, int r) {
  return PlainCodes(attrs, r) && attrs.Number(r, kAttrOid) == Oid::Adverb &&
         attrs.Number(r, kAttrNid) == Nid::None && !IsHeldWordToken(attrs.Text(r, kAttrWord));
}

}  // namespace

void PutAdverbBeforePredicate(const Lexicon& lexicon, SentenceCall& call,
                              std::vector<std::string>& sentenceWords) {
  WordAttributeTable& attrs = call.WordAttributes;
  const int adverb = call.WordRowCount - 1;
  const int predicate = adverb - 1;
  // Example, "the shop is open today": the adverb is row 4, the predicate row 3 and "is" comes
  // before it. Fewer than four rows returns here.
  if (predicate < 2 || adverb >= static_cast<int>(sentenceWords.size())) return;
  const std::string& before = attrs.Text(predicate - 1, kAttrWord);
  // A question puts the copula before a one-word subject: are you hungry now.
  const bool afterCopula =
      IsCopulaWord(lexicon, before) ||
      (IsNegation(before) && IsCopulaWord(lexicon, attrs.Text(predicate - 2, kAttrWord))) ||
      (predicate == 2 && IsCopulaWord(lexicon, attrs.Text(0, kAttrWord)));
  // In "are you hungry now" the row before "hungry" is "you", so only the third test, on row 0,
  // finds the copula.
  if (!afterCopula || !IsPredicate(attrs, predicate) || !IsPlainAdverb(attrs, adverb)) return;
  std::string& predicateWord = sentenceWords[static_cast<size_t>(predicate)];
  std::string& adverbWord = sentenceWords[static_cast<size_t>(adverb)];
  // If either word differs from the table's text, nothing is moved.
  if (predicateWord != attrs.Text(predicate, kAttrWord) || adverbWord != attrs.Text(adverb, kAttrWord))
    return;
  const WordAttributeTable::Row predicateRow = attrs.GetRow(predicate);
  attrs.SetRow(predicate, attrs.GetRow(adverb));
  attrs.SetRow(adverb, predicateRow);
  std::swap(predicateWord, adverbWord);
  // VerbNounFlags can be shorter than the rows; its flags are swapped only when it reaches the
  // adverb's index.
  if (adverb < static_cast<int>(call.VerbNounFlags.size())) {
    const bool predicateFlag = call.VerbNounFlags[static_cast<size_t>(predicate)];
    call.VerbNounFlags[static_cast<size_t>(predicate)] = call.VerbNounFlags[static_cast<size_t>(adverb)];
    call.VerbNounFlags[static_cast<size_t>(adverb)] = predicateFlag;
  }
}

}  // namespace orunel
