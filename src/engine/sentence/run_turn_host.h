#pragma once
// The moments of a Translate run where the user gets a turn besides the new-word questions: the
// pending events between two sentences (Esc among them) and the preferences dialog. A word may be
// saved meanwhile, so the engine ends its read transaction on the dictionary first
// (ReadReleasingHosts). The main window implements it; tests use a scripted host.

namespace orunel {

class RunTurnHost {
 public:
  virtual ~RunTurnHost() = default;

  // Lets the window handle what is pending (Esc among it) between two sentences.
  virtual void ProcessPendingEvents() = 0;
  // The preferences dialog frmOpt, shown modally.
  virtual void ShowPreferences() = 0;
};

}  // namespace orunel
