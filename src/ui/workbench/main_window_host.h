#pragma once
// The main window's side of a translation: the TranslationHost over its panes, status bar, abort
// flag and dialogs, and the translation context and sentence translator that work on them.
#include <string>

#include "engine/clause/translation_context.h"
#include "engine/clause/translation_host.h"
#include "engine/sentence/sentence_translator.h"

namespace orunel {

class FrmtransPre;
class Session;

// The 14 translation preferences from the settings store ("User Option " + name, section
// "Options"); a key not stored, or not a number, leaves its field as it is.
void LoadUserOptionsFromStore(Session& session, UserOptions& options);

class MainWindowHost final : public TranslationHost {
 public:
  MainWindowHost(FrmtransPre& window, Session& session);

  TranslationContext Context;
  SentenceTranslator& Engine() { return engine_; }

  void ShowMessage(const std::string& text) override;
  void ShowNounForm(const std::string& englishWord) override;
  int WordAdded() const override;
  void SetWordAdded(int value) override;
  void ShowMeaningChooser(MeaningExchange& exchange) override;
  void LoadUserOptions(UserOptions& options) override;
  void SetTamilSelectionFont(const std::string& fontName) override;

  std::string EnglishPaneText() override;
  void ClearTamilPane() override;
  void SetTamilPaneEnabled(bool enabled) override;
  void InsertTamilText(const std::string& text) override;
  std::string StatusText(int panel) override;
  void SetStatusText(int panel, const std::string& text) override;
  void SetProgressRange(int min, int max) override;
  void SetProgressValue(int value) override;
  int ProgressValue() override;
  void ProcessPendingEvents() override;
  int AbortRequested() override;
  void SetAbortRequested(int value) override;
  std::string ReadSetting(const std::string& section, const std::string& key,
                          const std::string& defaultValue) override;
  void ShowPreferences() override;
  bool AskYesNo(const std::string& text) override;
  bool AskYesNoQuestion(const std::string& text) override;
  void ClearClausePane() override;
  void InsertClausePaneText(const std::string& text) override;
  void RefreshEnglishPane() override;
  void ShowWordTypeChooser() override;
  int NewWordType() const override;
  void SetNewWordType(int value) override;
  void ShowVerbForm(const std::string& englishWord) override;
  void ShowPhraseForm(const std::string& englishWord) override;

 private:
  FrmtransPre& window_;
  Session& session_;
  SentenceTranslator engine_;
};

}  // namespace orunel
