#pragma once
// What a Translate run needs from its window: the panes, the status bar and progress, the pending
// events with the abort request among them, and the settings and preferences. The main window
// implements it; tests use a scripted host.
#include <string>

namespace orunel {

class TranslationRunHost {
 public:
  virtual ~TranslationRunHost() = default;

  // The panes. Text is 8-bit (English or TAM bytes); a line break is CR LF.
  virtual std::string EnglishPaneText() = 0;
  // The redraw of the English pane after a clause.
  virtual void RefreshEnglishPane() = 0;
  virtual void ClearTamilPane() = 0;
  virtual void SetTamilPaneEnabled(bool enabled) = 0;
  // Inserts text at the Tamil pane's caret, which stays after it.
  virtual void InsertTamilText(const std::string& text) = 0;
  // The clause pane, which shows each constituent's English words in Tamil order as the sentence
  // translator analyses them.
  virtual void ClearClausePane() = 0;
  virtual void InsertClausePaneText(const std::string& text) = 0;

  // Status bar panels 1 (status text) and 2 (the bar of "|").
  virtual std::string StatusText(int panel) = 0;
  virtual void SetStatusText(int panel, const std::string& text) = 0;
  // The store of the run's percentage (0 to 100).
  virtual void SetProgressRange(int min, int max) = 0;
  virtual void SetProgressValue(int value) = 0;
  virtual int ProgressValue() = 0;

  // Lets the window handle what is pending (Esc among it) between two sentences.
  virtual void ProcessPendingEvents() = 0;
  // True once Esc (Abort) was pressed during the run.
  virtual bool AbortRequested() = 0;
  virtual void SetAbortRequested(bool requested) = 0;

  // A value of the per-user settings store, under the program's name.
  virtual std::string ReadSetting(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) = 0;
  // The preferences dialog frmOpt, shown modally.
  virtual void ShowPreferences() = 0;
};

}  // namespace orunel
