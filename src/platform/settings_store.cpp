/*
 * Holds settings in one map keyed by the application, section and key triple; saving a triple
 * again overwrites it, and reading one never saved returns the caller's default.
 */
#include "platform/settings_store.h"

namespace orunel {

std::string MemorySettingsStore::GetSetting(const std::string& appName, const std::string& section,
                                            const std::string& key, const std::string& defaultValue) const {
  const auto it = values_.find({appName, section, key});
  return it == values_.end() ? defaultValue : it->second;
}

void MemorySettingsStore::SaveSetting(const std::string& appName, const std::string& section,
                                      const std::string& key, const std::string& value) {
  values_[{appName, section, key}] = value;
}

}  // namespace orunel
