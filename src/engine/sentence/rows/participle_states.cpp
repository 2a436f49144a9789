/*
 * Scans every row once and, for each one StatePass::IsState accepts, holds the word as a noun
 * token, re-codes it as an adjective and takes one off the clause's plain verb count. IsState asks
 * three things in turn: verb-form codes in a past, past-participle or context-settled tense; a
 * place right after a copula word or at the end of a question that a copula opens; and a
 * dictionary sense coded as an adverb in the past-participle tense. When "able to" was seen, or an
 * agent is named anywhere, nothing is held.
 */
#include "engine/sentence/rows/participle_states.h"

#include <algorithm>

#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/rows/verb_noun_ambiguity.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"
#include "platform/one_of.h"

namespace orunel {
namespace {

// "by" (or the agent mark the lookup reads it as) names an agent: the door was closed by the guard
// keeps its passive.
bool AgentNamed(const SentenceCall& call) {
  for (int r = 0; r < call.WordRowCount; ++r) {
    const std::string& word = call.WordAttributes.Text(r, kAttrWord);
    // Every row is checked, not only those after the participle, so one "by" anywhere keeps each
    // participle passive.
    if (word == "by" || CaseMarkOf(word) == CaseMark::Agent) return true;
  }
  return call.BySeen;
}

bool HasStateSense(Dictionary& dictionary, const std::string& participle) {
  const std::vector<WordRow> senses = AmbigueRows(dictionary, DictionaryKey(participle));
  return std::any_of(senses.begin(), senses.end(), [](const WordRow& sense) {
    // A sense that lacks these codes defaults to Other and Present, so it never counts as a state.
    return sense.oid.value_or(Oid::Other) == Oid::Adverb &&
           sense.tense.value_or(RowTense::Present) == RowTense::PastParticiple;
  });
}

class StatePass {
 public:
  StatePass(SentenceCall& call, Dictionary& dictionary)
      : call_(call),
        attrs_(call.WordAttributes),
        dictionary_(dictionary),
        lexicon_(dictionary.WordLexicon()) {}

  bool IsState(int r) const {
    if (!IsParticiple(r)) return false;
    if (!AfterCopula(r) && !EndOfCopulaQuestion(r)) return false;
    return HasStateSense(dictionary_, W(r));
  }

 private:
  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  int N(int r, int column) const { return attrs_.Number(r, column); }

  bool IsParticiple(int r) const {
    return N(r, kAttrVid) == Vid::VerbForm &&
           OneOf(N(r, kAttrTense), {RowTense::Past, RowTense::PastParticiple, RowTense::SettledByContext});
  }
  bool AfterCopula(int r) const { return r > 0 && IsCopulaWord(lexicon_, W(r - 1)); }
  // The participle of a question that "be" opens, after its subject: is the door closed?
  bool EndOfCopulaQuestion(int r) const {
    // Example, "is the door closed" with r = 3: row 0 is a copula word and row 1 is not "not";
    // rows 1 and 2 carry no verb code and no preposition, and nothing after row 3 has a verb code,
    // so this returns true.
    if (r < 2 || !IsCopulaWord(lexicon_, W(0)) || IsNegation(W(1))) return false;
    for (int k = 1; k < r; ++k)
      if (HasVerbCode(attrs_, k) || N(k, kAttrPid) > Pid::None) return false;
    for (int k = r + 1; k < call_.WordRowCount; ++k)
      if (HasVerbCode(attrs_, k)) return false;
    return true;
  }

  SentenceCall& call_;
  const WordAttributeTable& attrs_;
  Dictionary& dictionary_;
  const Lexicon& lexicon_;
};

}  // namespace

void HoldParticipleStates(SentenceCall& call, std::vector<std::string>& sentenceWords, WordHolder& holder,
                          Dictionary& dictionary) {
  if (call.AbleToSeen || AgentNamed(call)) return;
  const StatePass pass(call, dictionary);
  for (int r = 0; r < call.WordRowCount; ++r) {
    if (!pass.IsState(r)) continue;
    // The noun hold has to come first: it resets oid, so an adjective hold made before it would be
    // lost.
    HoldWordAsNoun(call, sentenceWords, holder, r);
    HoldAsAdjective(call, r);
    // As a state the participle is no longer a verb of the clause.
    --call.PlainVerbCount;
  }
}

}  // namespace orunel
