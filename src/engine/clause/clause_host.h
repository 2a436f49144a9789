#pragma once
// What clause analysis and word translation ask the user: each call opens a window, so the engine
// ends its read transaction on the dictionary first (ReadReleasingHosts). What they only read from
// or set in the window is ClauseWindowHost. The main window implements both; tests use a scripted
// host that records every question and replays prepared answers.
#include <string>

#include "engine/clause/meaning_exchange.h"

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
};

}  // namespace orunel
