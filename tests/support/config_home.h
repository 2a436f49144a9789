#pragma once
// Points XDG_CONFIG_HOME at a folder until the end of the scope, then restores ctest's short one:
// fontconfig, which Qt loads when the application ends, leaks under a long configuration path.
#include <QByteArray>
#include <QtGlobal>
#include <filesystem>

namespace orunel::testing {

class ConfigHomeForScope {
 public:
  explicit ConfigHomeForScope(const std::filesystem::path& folder) : previous_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.string()));
  }
  ~ConfigHomeForScope() { qputenv("XDG_CONFIG_HOME", previous_); }
  ConfigHomeForScope(const ConfigHomeForScope&) = delete;
  ConfigHomeForScope& operator=(const ConfigHomeForScope&) = delete;

 private:
  QByteArray previous_;
};

}  // namespace orunel::testing
