#pragma once
// What a Translate run writes into the main window's Tamil pane, clause pane and status bar, held
// back and written in one go. The window shows nothing new until it handles its pending events or
// opens a window, so writing each clause and sentence the moment it was made only cost time: the
// Tamil pane re-laid out its growing paragraph once per sentence, the clause pane was reset once per
// sentence, and the status bar re-measured itself twice per sentence. The Tamil pane holds the run's
// text as one paragraph, which every write lays out again whole: while the window only handles its
// events, Tamil text is written once it is a fair share of what the pane holds, so the writes of a
// run cost a few layouts of its final text however long it is.
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace orunel {

class FrmtransPre;
class LaidOutHeight;

class RunPaneUpdates {
 public:
  explicit RunPaneUpdates(FrmtransPre& window);
  ~RunPaneUpdates();

  // The Tamil pane: emptied at once; text appended at its caret; a face applied at the caret for the
  // text that follows. Text that would make the pane too tall to lay out (LaidOutHeight) is not
  // appended: the pane keeps what it has, the user is told and the run is asked to stop; the pane
  // takes no more text until it is emptied.
  void ClearTamil();
  void AppendTamil(const std::string& text);
  void SetTamilFont(const std::string& fontName);

  // The clause pane: emptied, then appended to.
  void ClearClauses();
  void AppendClauses(const std::string& text);

  // Status bar panels 1 to 4; Status reads what the window will show.
  void SetStatus(int panel, const std::string& text);
  std::string Status(int panel) const;

  // Writes what is held into the window, before the window hands control to the user (a dialog, the
  // end of the run).
  void Flush();
  // Before the window handles its pending events: as Flush, but Tamil text still small beside the
  // pane's stays held.
  void FlushForEvents();

 private:
  void FlushTamil();
  void FlushClausesAndStatus();

  // Whether the Tamil pane can still take text: refuses the run's text once the pane would pass the
  // bound.
  bool TamilPaneTakes(const std::string& text);

  FrmtransPre& window_;
  std::string tamil_;
  // The height of the Tamil pane's text and what is held, as it grows; set when first needed.
  std::unique_ptr<LaidOutHeight> tamilHeight_;
  bool tamilFull_ = false;
  // Bytes written into the Tamil pane since it was emptied.
  size_t tamilWritten_ = 0;
  // The face at the Tamil pane's caret, while known without asking the pane.
  std::optional<std::string> caretFont_;
  bool clearClauses_ = false;
  std::string clauses_;
  std::array<std::optional<std::string>, 4> status_;
};

}  // namespace orunel
