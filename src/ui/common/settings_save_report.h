#pragma once
// A setting that did not reach the settings file (a full disk, a file or folder the user cannot
// write) is told to the user, once for each action that saved it, instead of being lost unseen.
#include <string>

class QWidget;

namespace orunel {

class SettingsStore;

// Keeps the first failure among the saves of one action (the preferences' OK saves fifteen values).
class SettingsSaveFailure {
 public:
  // Takes the result of the save just made in store.
  void Note(const SettingsStore& store);
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// The message for a store's failure reason.
std::string SettingsSaveMessage(const std::string& reason);

// Shows SettingsSaveMessage in one message box over parent; nothing when reason is empty.
void ReportSettingsSaveFailure(QWidget* parent, const std::string& reason);

}  // namespace orunel
