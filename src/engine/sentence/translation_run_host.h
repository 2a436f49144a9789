#pragma once
// What a Translate run reads from its window or shows in it without giving the user a turn: the
// panes, the status bar and progress, the abort request, the settings, and what word translation
// reads and sets (ClauseWindowHost). These calls go straight to the window; the moments where the
// user gets a turn are RunTurnHost. The main window implements both; tests use a scripted host.
#include <string>

#include "engine/clause/clause_window_host.h"

namespace orunel {

// A virtual base, so that a host built on one that already implements ClauseWindowHost (the tests'
// scripted hosts) holds a single one.
class TranslationRunHost : public virtual ClauseWindowHost {
 public:
  ~TranslationRunHost() override = default;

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

  // True once Esc (Abort) was pressed during the run.
  virtual bool AbortRequested() = 0;
  virtual void SetAbortRequested(bool requested) = 0;

  // A value of the per-user settings store, under the program's name.
  virtual std::string ReadSetting(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) = 0;
};

}  // namespace orunel
