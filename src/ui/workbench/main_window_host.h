#pragma once
// The main window's side of a translation: the engine's hosts (clause, run, new words, turns) over
// its panes, status bar, abort flag and dialogs, and the translation context and sentence
// translator that work on them.
#include <QElapsedTimer>
#include <cstdint>
#include <string>

#include "engine/clause/clause_host.h"
#include "engine/clause/new_word_host.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/run_turn_host.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/sentence/translation_run_host.h"
#include "ui/workbench/dictionary_forms.h"
#include "ui/workbench/run_pane_updates.h"

namespace orunel {

class FrmtransPre;
class Session;

// The 14 translation preferences from the settings store ("User Option " + name, section
// "Options"); a key not stored gives the option's default, a value that is no number leaves the field,
// and a value outside the preference's buttons gives the default; the result then names those
// settings ("" when all were in range).
std::string LoadUserOptionsFromStore(Session& session, UserOptions& options);

class MainWindowHost final : public ClauseHost,
                             public TranslationRunHost,
                             public RunTurnHost,
                             public NewWordHost {
 public:
  MainWindowHost(FrmtransPre& window, Session& session);

  SentenceTranslator& Engine() { return engine_; }
  // What the Modifier window needs: a case suffix joined as the translator joins one, through the
  // word context's case-suffix flag (cleared, and set when a dative, accusative or benefactive
  // ending was attached), which the translator's next join reads.
  std::string JoinCaseSuffix(std::string word, std::string suffix, std::int16_t objectType);
  int CaseSuffixFlag() const { return context_.Word.CaseSuffixFlag; }
  // The translation preferences the last sentence ran with (a question or a polite command changes
  // them for its own sentence; the next sentence loads them again).
  UserOptions& Options() { return context_.Options; }
  // Writes what the run has produced but not yet shown into the panes and the status bar.
  void FlushPaneUpdates() { panes_.Flush(); }
  // What the status line adds after a run that left Tamil of the English pane out ("" when none),
  // said once.
  std::string TakeSkippedTamilNote();

  // ClauseHost
  void ShowMessage(const std::string& text) override;
  bool AddNoun(const std::string& englishWord) override;
  void ShowMeaningChooser(MeaningExchange& exchange) override;

  // ClauseWindowHost
  void LoadUserOptions(UserOptions& options) override;
  void SetTamilSelectionFont(const std::string& fontName) override;

  // TranslationRunHost
  std::string EnglishPaneText() override;
  void RefreshEnglishPane() override;
  void ClearTamilPane() override;
  void SetTamilPaneEnabled(bool enabled) override;
  void InsertTamilText(const std::string& text) override;
  void ClearClausePane() override;
  void InsertClausePaneText(const std::string& text) override;
  std::string StatusText(int panel) override;
  void SetStatusText(int panel, const std::string& text) override;
  void SetProgressRange(int min, int max) override;
  void SetProgressValue(int value) override;
  int ProgressValue() override;
  bool AbortRequested() override;
  void SetAbortRequested(bool requested) override;
  std::string ReadSetting(const std::string& section, const std::string& key,
                          const std::string& defaultValue) override;

  // RunTurnHost
  void ProcessPendingEvents() override;
  void ShowPreferences() override;

  // NewWordHost
  bool AskYesNo(const std::string& text) override;
  bool AskYesNoQuestion(const std::string& text) override;
  WordType ChooseWordType() override;
  bool AddVerb(const std::string& englishWord, WordType type) override;
  bool AddNoun(const std::string& englishWord, WordType type) override;
  bool AddPhrase(const std::string& englishWord, WordType type) override;

 private:
  // Shows one dictionary form for the word: the form reads the session's NewWordType when it loads.
  // True when it saved.
  bool ShowForm(DictionaryForm form, const std::string& englishWord, WordType type);

  FrmtransPre& window_;
  Session& session_;
  // Declared before the engine, which works on it and holds the hosts that write through panes_.
  TranslationContext context_;
  RunPaneUpdates panes_;
  SentenceTranslator engine_;
  // Since the run last let the window handle its pending events.
  QElapsedTimer sinceEvents_;
  // The English pane's text was last handed over without its Tamil.
  bool skippedTamil_ = false;
};

}  // namespace orunel
