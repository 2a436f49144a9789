#pragma once
// The hosts of a sentence translator as the engine sees them: each call goes to the window's own
// host, but one that opens a window or lets pending events run first ends the run's read
// transaction on the dictionary, so that a word saved meanwhile is found afterwards.
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/clause_host.h"
#include "engine/clause/new_word_host.h"
#include "engine/sentence/translation_run_host.h"

namespace orunel {

class ReadReleasingHosts final : public ClauseHost, public TranslationRunHost, public NewWordHost {
 public:
  ReadReleasingHosts(Dictionary& dictionary, ClauseHost& clause, TranslationRunHost& run,
                     NewWordHost& newWords)
      : dictionary_(dictionary), clause_(clause), run_(run), newWords_(newWords) {}

  // ClauseHost
  void ShowMessage(const std::string& text) override;
  bool AddNoun(const std::string& englishWord) override;
  void ShowMeaningChooser(MeaningExchange& exchange) override;
  void LoadUserOptions(UserOptions& options) override { clause_.LoadUserOptions(options); }
  void SetTamilSelectionFont(const std::string& fontName) override {
    clause_.SetTamilSelectionFont(fontName);
  }

  // TranslationRunHost
  std::string EnglishPaneText() override { return run_.EnglishPaneText(); }
  void RefreshEnglishPane() override { run_.RefreshEnglishPane(); }
  void ClearTamilPane() override { run_.ClearTamilPane(); }
  void SetTamilPaneEnabled(bool enabled) override { run_.SetTamilPaneEnabled(enabled); }
  void InsertTamilText(const std::string& text) override { run_.InsertTamilText(text); }
  void ClearClausePane() override { run_.ClearClausePane(); }
  void InsertClausePaneText(const std::string& text) override { run_.InsertClausePaneText(text); }
  std::string StatusText(int panel) override { return run_.StatusText(panel); }
  void SetStatusText(int panel, const std::string& text) override { run_.SetStatusText(panel, text); }
  void SetProgressRange(int min, int max) override { run_.SetProgressRange(min, max); }
  void SetProgressValue(int value) override { run_.SetProgressValue(value); }
  int ProgressValue() override { return run_.ProgressValue(); }
  void ProcessPendingEvents() override;
  bool AbortRequested() override { return run_.AbortRequested(); }
  void SetAbortRequested(bool requested) override { run_.SetAbortRequested(requested); }
  std::string ReadSetting(const std::string& section, const std::string& key,
                          const std::string& defaultValue) override {
    return run_.ReadSetting(section, key, defaultValue);
  }
  void ShowPreferences() override;

  // NewWordHost
  bool AskYesNo(const std::string& text) override;
  bool AskYesNoQuestion(const std::string& text) override;
  WordType ChooseWordType() override;
  bool AddVerb(const std::string& englishWord, WordType type) override;
  bool AddNoun(const std::string& englishWord, WordType type) override;
  bool AddPhrase(const std::string& englishWord, WordType type) override;

 private:
  void Release();

  Dictionary& dictionary_;
  ClauseHost& clause_;
  TranslationRunHost& run_;
  NewWordHost& newWords_;
};

}  // namespace orunel
