#pragma once
// The per-user settings store as INI files under the user's configuration folder, one file per
// application name (<config>/<application>.ini), with sections and keys as the program names them.
#include "platform/settings_store.h"

namespace orunel {

class QtSettingsStore final : public SettingsStore {
 public:
  std::string GetSetting(const std::string& appName, const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override;
  void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                   const std::string& value) override;
};

}  // namespace orunel
