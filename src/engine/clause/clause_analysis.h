#pragma once
// Clause analysis (conbase): looks up the words of one constituent, decides their classes, puts
// them into Tamil order and works out negation and the tense code of the verb group. The words
// come back in Tamil order as one blank-separated English string; the clause context is left for
// word translation.
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/clause_host.h"
#include "engine/clause/clause_rules.h"
#include "engine/clause/row_source.h"
#include "engine/clause/translation_context.h"

namespace orunel {

struct ClauseRun;
struct WordRow;

class ClauseAnalyzer {
 public:
  // rules: the register's switches for the clause rules (clause_rules.h).
  ClauseAnalyzer(TranslationContext& context, Dictionary& dictionary, ClauseHost& host,
                 ClauseRuleHook& rules = AllClauseRulesOn())
      : context_(context), dictionary_(dictionary), host_(host), rules_(rules) {
    context.UseLexicon(dictionary.WordLexicon());
  }

  // ss: the constituent, lower-case English words separated by blanks; " do" is appended to a
  // bare modal, and on return ss holds the rebuilt text of the last clause part analysed.
  // sentcnt: 0 subject and further pieces, 1 rest, 2 verb group. NullBoo: keep the previous
  // call's TenseCode, ModalKind and Negation.
  // Returns the words in Tamil order; empty when ss is empty, when a missing word was not added,
  // or when no word remains.
  std::string conbase(std::string& ss, int sentcnt = 0, bool NullBoo = false);

  // The register's switches for the clause rules, which the rendering after it asks too.
  ClauseRuleHook& Rules() const { return rules_; }

  // The words' rows come from source (the sentence translator's memory of them) instead of the
  // dictionary.
  void UseRowSource(RowSource& source) { rows_ = &source; }

  // How often the noun form is offered again for one word that stays missing after a save.
  static constexpr int kMaxAddAttempts = 10;

 private:
  // Phases, in the order conbase runs them.
  void AppendDoToBareModal(std::string& ss) const;
  void ResetForNonEmptyPart(const ClauseRun& run);
  bool LookUpWords(ClauseRun& run, const std::string& ss);
  bool LookUpOneWord(ClauseRun& run, const std::string& item);
  enum class LookupOutcome { NotFound, InWordOrAmbigue, InUser };
  LookupOutcome FindInDictionary(bool heldWord, WordRow& row);
  void RotateThreeWordPattern();
  void CountVerbWords();
  void ReclassVerbFormsAsNouns(ClauseRun& run);
  void UndoPastNounReading(ClauseRun& run);
  void MoveMarkedParticiples(ClauseRun& run);
  void SaveAndCutAtParticiplePhrase(ClauseRun& run);
  void RestoreHead(ClauseRun& run);
  // inTamilOrder false: the words the passes take, in their English order.
  void AssembleInTamilOrder(ClauseRun& run, bool inTamilOrder);
  void MovePostpositionPhrases(ClauseRun& run);
  void SettleNegationAndTense(ClauseRun& run, std::string& ss);
  void ReadGroupByItsLastTwo(const ClauseRun& run, int n);
  void ReadGroupByOneVerb(const ClauseRun& run, int n);
  void ApplyTenseRules(const ClauseRun& run, int w, int n);
  void ApplyOneWordTense(const ClauseRun& run, int n);
  bool IsBarePastOfThirdSingular(const std::string& word);
  void JoinClauseParts(ClauseRun& run, const std::string& ss, int keptWords);
  void RecognisePoliteImperative(const ClauseRun& run);
  // Runs one step that is a rule of the register when the rule is on, recording the clause part's
  // words before and after it while the run traces.
  template <typename Step>
  void RunRule(ClauseRule rule, Step step);
  // What the trace shows of the clause part: its words; its words with those read as things
  // marked; its words and the tense of its verb group.
  std::string PartWordsText() const;
  std::string NounReadingsText(const ClauseRun& run) const;
  std::string TenseReadingText() const;

  TranslationContext& context_;
  Dictionary& dictionary_;
  RowSource* rows_ = nullptr;
  ClauseHost& host_;
  ClauseRuleHook& rules_;
};

}  // namespace orunel
