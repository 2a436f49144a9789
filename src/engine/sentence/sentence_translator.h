#pragma once
// The sentence translation engine of the main window: the Translate command, the text driver
// Traan, the sentence translator TranslateSentence with its pre-processing, phrase matching,
// single-word listing and per-word lookup, and the held parts behind the placeholder tokens.
//
//   SentenceTranslator engine(context, dictionary, {clauseHost, runHost, newWordHost, turnHost});
//   engine.TranslateCommand();   // the English pane, sentence by sentence, into the Tamil pane
//
// Everything the user sees or answers goes through the hosts. The run host gives the user no
// turn and goes straight to the window: panes, status, progress, abort flag, settings, and the
// stored preferences and selection font of word translation (ClauseWindowHost). The others ask:
// the clause host (a message, the noun form, the meaning chooser), the new-word host (the
// dialogues about words the dictionary lacks) and the turn host (pending events, the preferences
// dialog); the engine ends its read transaction on the dictionary before each of their calls.
#include <optional>
#include <string>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_host.h"
#include "engine/clause/held_text_reading.h"
#include "engine/clause/new_word_host.h"
#include "engine/clause/row_source.h"
#include "engine/clause/translation_context.h"
#include "engine/clause/word_translation.h"
#include "engine/sentence/constituent_translation.h"
#include "engine/sentence/output/compound_sentences.h"
#include "engine/sentence/read_releasing_hosts.h"
#include "engine/sentence/rule_switches.h"
#include "engine/sentence/run_turn_host.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/sentence_clauses.h"
#include "engine/sentence/sentence_memory.h"
#include "engine/sentence/shared/clause_pane_text.h"
#include "engine/sentence/shared/held_parts.h"
#include "engine/sentence/translation_run.h"
#include "engine/sentence/translation_run_host.h"

namespace orunel {

struct WordRow;

// The window sides a sentence translator talks to; the main window is all four.
struct SentenceHosts {
  ClauseHost& Clause;
  TranslationRunHost& Run;
  NewWordHost& NewWords;
  RunTurnHost& Turns;
};

// One sentence translator serves a window's Translate runs: it owns the clause analyzer, the word
// translator and the held texts that every sentence of a run, nested passages and compound halves
// included, works with, and the run's depth budget.
class SentenceTranslator : public PassageTranslator, public HalfTranslator, private RowSource {
 public:
  // The answer of TranslateSentence when the sentence's last full stop belongs to an abbreviation.
  static constexpr const char* kExtension = "Xtension";
  // How often the new-word dialogue is offered for one word that stays missing after a save.
  static constexpr int kMaxAddAttempts = 10;

  SentenceTranslator(TranslationContext& context, Dictionary& dictionary, SentenceHosts hosts);
  ~SentenceTranslator() override = default;
  SentenceTranslator(const SentenceTranslator&) = delete;
  SentenceTranslator& operator=(const SentenceTranslator&) = delete;

  // The Translate command: the English pane's text into the Tamil pane. Returns false, doing
  // nothing, while a run is already going on (a second Translate between two sentences).
  bool TranslateCommand();
  bool Running() const { return run_.Active; }
  // What Esc does: the run stops after the sentence it is translating, which is dropped.
  void RequestStop() { hosts_.Run.SetAbortRequested(true); }

  // The text driver. Pane mode writes each sentence's Tamil into the Tamil pane and returns "";
  // return mode (ReturnTo) returns the whole translation. NoFulStopboo leaves out the "." after
  // each sentence ("?" stays).
  std::string Traan(const std::string& rtxt, bool NoFulStopboo = false, bool ReturnTo = false);

  // One lower-case sentence without its full stop, rewritten in place. Returns its Tamil, the
  // meanings listing of a single word, "" (no words, or given up) or kExtension. Virtual so that
  // the text driver can be watched on its own.
  virtual std::string TranslateSentence(std::string& Sentence, int SubClause, const std::string& Connector,
                                        int RightConjunct);

  // The held texts (see HeldTextStore). GetAppIdx holds a text in HeldParts and returns its "tmp"
  // token; with SubStrBoo the text is a bracketed or quoted passage, which is translated at once
  // and held as an "SSB" token. GetTempIdx holds a word in HeldWords and returns its "Temp" token;
  // GetTempApp gives it back ("" for other text). GetIntApp is the Tamil reading of a held text (an
  // "SSB" token, an abbreviation, a time): a final "." is taken off eword123 and put back on the
  // reading.
  std::string GetAppIdx(const std::string& ewordDDD, bool SubStrBoo = false) {
    return SubStrBoo ? held_.HoldPassage(ewordDDD) : held_.HoldText(ewordDDD);
  }
  std::string GetTempIdx(const std::string& ewordDDD) { return held_.HoldWord(ewordDDD); }
  std::string GetTempApp(const std::string& eword123) const { return held_.HeldWord(eword123); }
  std::string GetIntApp(std::string& eword123) { return held_.Read(eword123); }
  // The words of held texts are read by the run's word translation unless reader is set instead.
  void SetWordReader(HeldWordReader& reader) { held_.SetWordReader(reader); }

  // The sentence subject + verb group + rest translated as one simple clause with that cut in
  // place of the one the simple-clause phase finds: the rules of the later phases seen on their
  // own.
  std::string TranslateSimpleClause(const GivenCut& cut);

  // A bracketed or quoted passage in return mode, within the run's depth budget.
  std::string TranslatePassage(const std::string& text, bool NoFulStopboo) override;
  // One half of a compound sentence, as a whole sentence.
  std::string TranslateHalf(const std::string& text, int subClause, const std::string& connector,
                            int rightConjunct) override;
  // A relative clause or a free relative, as a whole sentence that decides its own words.
  std::string TranslateInnerClause(const std::string& text) override;
  // The Tamil of the word's row, found as the lookup finds it.
  std::optional<std::string> WordTamil(const std::string& word) override;

  // The register's rules this translator runs: all on unless switched off by name; a trace of what
  // each changed while tracing is set.
  RuleSwitches& Rules() { return rules_; }
  const RuleSwitches& Rules() const { return rules_; }

  const TranslationRun& Run() const { return run_; }
  TranslationRun& Run() { return run_; }

  // The subject of the last simple clause, and whether it rather than the last word recorded is
  // the antecedent of a following "which" or "who" clause.
  std::string SubjectText;
  bool SubjectAntecedent = false;

 protected:
  // The phases after the lookup (verb/noun ambiguity, mood, grouping, connectors, constituents),
  // given the looked-up words; nothing when the sentence was not translated.
  virtual std::optional<std::string> TranslateClauses(SentenceCall& call, std::string& Sentence);

  TranslationContext& context_;
  Dictionary& dictionary_;
  // The window's asking hosts, ending the dictionary's read transaction before a window opens.
  ReadReleasingHosts releasingHosts_;
  // Clause, NewWords and Turns through releasingHosts_; Run straight to the window.
  SentenceHosts hosts_;

 private:
  // The text driver's phases for one sentence, in the order Traan runs them (the cut into
  // sentences is text_pieces.h).
  // Translates the sentence, joining the next piece on while the full stop was an abbreviation's;
  // i moves to the last piece taken.
  std::string TranslateJoiningAbbreviations(const std::vector<std::string>& pieces,
                                            const std::vector<char>& ends, int& i, std::string& sentence);
  // One translation of the sentence, or "" for a sentence too long to try.
  std::string TranslateDrivenSentence(std::string& sentence);
  // The answer ended with "?" or "." and a blank or the sentence's line break.
  // englishEnd: the mark that ended the sentence's last piece in the English.
  std::string EndSentence(std::string answer, bool NoFulStopboo, bool lineBreakAtEnd, char englishEnd) const;
  // The progress after sentence i of n; true when the user asked to abort.
  bool ReportProgressAndAbort(int i, int n);
  // True once a lookup of the run failed for another reason than finding no row, so that what it
  // did not find is no missing word: the user is told once, naming the file, and the run stops.
  bool StopOnDictionaryFailure();
  void WriteToTamilPane(const std::string& tamil);

  // Pre-processing, in the order TranslateSentence runs it.
  void EntryResets();
  // The clause's Tamil with what the sentence held apart from it (standing_apart.h).
  std::string WithPartsApart(const SentenceCall& call, std::string tamil);
  void HoldPassages(std::string& Sentence);
  static void DropStrayQuotes(std::string& Sentence);
  bool SplitIntoWords(const std::string& Sentence);
  void WalkWordPositions(SentenceCall& call);
  void InsertLineBreakItem(int p);
  int MatchPhraseAt(SentenceCall& call, int p);
  void MarkAbilityPhrase();
  std::optional<std::string> SingleWordListing();

  // The per-word lookup and its special-word branches.
  // PhraseAdded: a phrase was saved for a missing word; the words are matched against the phrases
  // again before they are looked up once more.
  enum class LookupEnd { Done, Extension, GivenUp, PhraseAdded };
  LookupEnd LookUpWords(SentenceCall& call);
  // The rows clause analysis and word translation ask: from the sentence's memory while a sentence
  // is translated (and the dictionary's reads held since they were asked), else the dictionary's.
  std::optional<WordRow> FirstRow(LookupTable table, LookupColumn column, const std::string& key) override;
  void FillWordRow(SentenceCall& call, int i, int r, bool& LeadingTo, bool ChoiceMeaning, const WordRow& row);
  void FillUserRow(SentenceCall& call, int r, const WordRow& row);
  enum class SpecialEnd { Next, SkipNext, Again, PhraseAdded, Extension, GivenUp };
  SpecialEnd SpecialWord(SentenceCall& call, int i, int r);
  void HoldWord(SentenceCall& call, int i, int r, const std::string& text);
  SpecialEnd NewWordDialogue();

  // The cut TranslateSimpleClause gives, while it runs.
  const GivenCut* givenCut_ = nullptr;
  RuleSwitches rules_;
  TranslationRun run_;
  // What the clause pane shows for the run's tokens and phrase codes.
  ClausePaneText paneText_;
  ClauseAnalyzer analyzer_;
  WordTranslator words_;
  ConstituentTranslator constituents_;
  HeldTextStore held_;
  // What the sentence being translated has looked up and decided, for the clauses cut from it and
  // the passages it holds; sentenceDepth_ counts the TranslateSentence calls inside each other.
  SentenceMemory memory_;
  int sentenceDepth_ = 0;
};

}  // namespace orunel
