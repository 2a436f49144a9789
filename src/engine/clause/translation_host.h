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
};

}  // namespace orunel
