#pragma once
// The translation engine's one window onto the user. The main window implements it; tests use a
// scripted host that records every question and replays prepared answers.
#include <string>

#include "engine/clause/user_options.h"
#include "engine/clause/word_records.h"

namespace orunel {

// The exchange with the meaning chooser FrmDialog. In: the English word, its current Tamil
// meaning and its current values. Out: AmbWord holds the chosen meaning (the current one when the
// chooser was closed without OK, empty when the word has no further meanings) and AmbRecord that
// meaning's row.
struct MeaningExchange {
  std::string AmbWord;
  std::string AmbTword;
  WordRecord AmbRecord;
};

class TranslationHost {
 public:
  virtual ~TranslationHost() = default;

  // A message box with an OK button only, no icon, titled with the program's name.
  virtual void ShowMessage(const std::string& text) = 0;

  // The noun, adjective and adverb form FrmNoun, shown modally with the word in its English box;
  // returns when the user closes it.
  virtual void ShowNounForm(const std::string& englishWord) = 0;
  // WordAdded: -1 once a dictionary form has saved a word, else 0.
  virtual int WordAdded() const = 0;
  virtual void SetWordAdded(int value) = 0;

  // The meaning chooser FrmDialog, shown modally.
  virtual void ShowMeaningChooser(MeaningExchange& exchange) = 0;

  // Reloads the stored preferences; a preference never stored keeps the value it holds.
  virtual void LoadUserOptions(UserOptions& options) = 0;

  // Sets the font of the Tamil pane's selection (the Tamil added next at the caret).
  virtual void SetTamilSelectionFont(const std::string& fontName) = 0;

  // The panes of a Translate run. Text is 8-bit (English or TAM bytes); a line break is CR LF.
  virtual std::string EnglishPaneText() = 0;
  virtual void ClearTamilPane() = 0;
  virtual void SetTamilPaneEnabled(bool enabled) = 0;
  // Inserts text at the Tamil pane's caret, which stays after it.
  virtual void InsertTamilText(const std::string& text) = 0;

  // Status bar panels 1 (status text) and 2 (the bar of "|").
  virtual std::string StatusText(int panel) = 0;
  virtual void SetStatusText(int panel, const std::string& text) = 0;
  // The store of the run's percentage (0 to 100).
  virtual void SetProgressRange(int min, int max) = 0;
  virtual void SetProgressValue(int value) = 0;
  virtual int ProgressValue() = 0;

  // Lets the window handle what is pending (Esc among it) between two sentences.
  virtual void ProcessPendingEvents() = 0;
  // AbortRequested: -1 once Esc (Abort) was pressed, else 0.
  virtual int AbortRequested() = 0;
  virtual void SetAbortRequested(int value) = 0;

  // A value of the per-user settings store, under the program's name.
  virtual std::string ReadSetting(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) = 0;
  // The preferences dialog frmOpt, shown modally.
  virtual void ShowPreferences() = 0;
  // A Yes/No message box, no icon, titled with the program's name; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // The same box with the question icon and Yes as the default button.
  virtual bool AskYesNoQuestion(const std::string& text) = 0;

  // The clause pane, which shows each constituent's English words in Tamil order as the sentence
  // translator analyses them; and the redraw of the English pane after a clause.
  virtual void ClearClausePane() = 0;
  virtual void InsertClausePaneText(const std::string& text) = 0;
  virtual void RefreshEnglishPane() = 0;

  // The word-type chooser FrmWrdType, shown modally; it leaves its answer in NewWordType
  // (0 none, 1 Verb, 2 Noun, 3 Adjective, 4 Adverb, 5 Preposition, 6 Conjunction, 7 Idiom & Phrase).
  virtual void ShowWordTypeChooser() = 0;
  virtual int NewWordType() const = 0;
  virtual void SetNewWordType(int value) = 0;
  // The verb form FrmVerb and the phrase form FrmPhrase, shown modally with the word in their
  // English box (the forms read NewWordType when they load).
  virtual void ShowVerbForm(const std::string& englishWord) = 0;
  virtual void ShowPhraseForm(const std::string& englishWord) = 0;
};

}  // namespace orunel
