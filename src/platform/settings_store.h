#pragma once
// The per-user settings store: string values by application name, section and key.
#include <map>
#include <string>
#include <tuple>

namespace orunel {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string GetSetting(const std::string& appName, const std::string& section,
                                 const std::string& key, const std::string& defaultValue) const = 0;
  virtual void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                           const std::string& value) = 0;
  // Why the last save did not reach the store ("" when it did).
  virtual std::string LastSaveError() const { return ""; }
  // Once, what was wrong with the application's settings file as it was found (a line that cannot be
  // read, not a file at all) and what was done about it; "" when it read well.
  virtual std::string TakeOpeningNote(const std::string& /*appName*/) { return ""; }
};

// Keeps the settings for the life of the object; used by tests and tools.
class MemorySettingsStore final : public SettingsStore {
 public:
  std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override;
  void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                   const std::string& value) override;

 private:
  std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

}  // namespace orunel
