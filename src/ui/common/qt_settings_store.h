#pragma once
// The per-user settings store as INI files under the user's configuration folder, one file per
// application name (<config>/<application>.ini), with sections and keys as the program names them.
#include <QSettings>
#include <map>
#include <memory>

#include "platform/settings_store.h"

namespace orunel {

class QtSettingsStore final : public SettingsStore {
 public:
  std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override;
  void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                   const std::string& value) override;
  std::string LastSaveError() const override { return lastSaveError_; }

 private:
  // One open file per application name: the translator reads its preferences before every sentence.
  QSettings& File(const std::string& appName) const;
  mutable std::map<std::string, std::unique_ptr<QSettings>> files_;
  std::string lastSaveError_;
};

}  // namespace orunel
