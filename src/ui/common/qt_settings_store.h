#pragma once
// The per-user settings store as INI files under the user's configuration folder, one file per
// application name (<config>/<application>.ini), with sections and keys as the program names them.
#include <QSettings>
#include <QString>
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
  std::string TakeOpeningNote(const std::string& appName) override;

 private:
  // One application's file. The toolkit's store keeps the first error it met for good (a line it
  // could not parse hides every later failed write), so it is only ever used on a file it read
  // cleanly, and made afresh after a failed write.
  struct AppFile {
    std::unique_ptr<QSettings> settings;  // null while the file cannot be used at all
    std::string unusable;                 // why not ("it is a named pipe, not a file")
    // Values the file does not hold: saved but not written (they hold until the program closes, and go
    // into the file with the next save that succeeds), or read from a file that is not used.
    std::map<QString, QString> held;
    std::string openingNote;  // what was wrong with the file as it was found, and what was done
  };
  // One open file per application name: the translator reads its preferences before every sentence.
  AppFile& File(const std::string& appName) const;
  void Load(const std::string& appName, AppFile& file) const;
  mutable std::map<std::string, AppFile> files_;
  std::string lastSaveError_;
};

}  // namespace orunel
