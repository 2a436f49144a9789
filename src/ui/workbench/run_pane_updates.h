#pragma once
// What a Translate run writes into the main window's Tamil pane, clause pane and status bar, held
// back and written in one go. The window shows nothing new until it handles its pending events or
// opens a window, so writing each clause and sentence the moment it was made only cost time: the
// Tamil pane re-laid out its growing paragraph once per sentence, the clause pane was reset once per
// sentence, and the status bar re-measured itself twice per sentence.
#include <array>
#include <optional>
#include <string>

namespace orunel {

class FrmtransPre;

class RunPaneUpdates {
 public:
  explicit RunPaneUpdates(FrmtransPre& window) : window_(window) {}

  // The Tamil pane: emptied at once; text appended at its caret; a face applied at the caret for the
  // text that follows.
  void ClearTamil();
  void AppendTamil(const std::string& text);
  void SetTamilFont(const std::string& fontName);

  // The clause pane: emptied, then appended to.
  void ClearClauses();
  void AppendClauses(const std::string& text);

  // Status bar panels 1 to 4; Status reads what the window will show.
  void SetStatus(int panel, const std::string& text);
  std::string Status(int panel) const;

  // Writes what is held into the window, before the window shows anything or hands control to the
  // user (pending events, a dialog, the end of the run).
  void Flush();

 private:
  void FlushTamil();

  FrmtransPre& window_;
  std::string tamil_;
  bool clearClauses_ = false;
  std::string clauses_;
  std::array<std::optional<std::string>, 4> status_;
};

}  // namespace orunel
