#pragma once
// What clause analysis and word translation ask of the window around them. The main window
// implements it; tests use a scripted host that records every question and replays prepared
// answers.
#include <string>

#include "engine/clause/meaning_exchange.h"
#include "engine/clause/user_options.h"

namespace orunel {

class ClauseHost {
 public:
  virtual ~ClauseHost() = default;

  // A message box with an OK button only, no icon, titled with the program's name.
  virtual void ShowMessage(const std::string& text) = 0;

  // The noun, adjective and adverb form FrmNoun, shown modally with the word in its English box.
  // True when the form saved a word before it was closed.
  virtual bool AddNoun(const std::string& englishWord) = 0;

  // The meaning chooser FrmDialog, shown modally; it answers in the exchange.
  virtual void ShowMeaningChooser(MeaningExchange& exchange) = 0;

  // Reloads the stored preferences; a preference never stored keeps the value it holds.
  virtual void LoadUserOptions(UserOptions& options) = 0;

  // Sets the font of the Tamil pane's selection (the Tamil added next at the caret).
  virtual void SetTamilSelectionFont(const std::string& fontName) = 0;
};

}  // namespace orunel
