#pragma once
// What word translation reads from the window around it or sets in it without giving the user a
// turn: these calls go straight to the window, the engine's read transaction stays open. The
// questions that open a window are ClauseHost.
#include <string>

#include "engine/clause/user_options.h"

namespace orunel {

class ClauseWindowHost {
 public:
  virtual ~ClauseWindowHost() = default;

  // Reloads the stored preferences; a preference never stored keeps the value it holds.
  virtual void LoadUserOptions(UserOptions& options) = 0;

  // Sets the font of the Tamil pane's selection (the Tamil added next at the caret).
  virtual void SetTamilSelectionFont(const std::string& fontName) = 0;
};

}  // namespace orunel
