#include "ui/common/qt_settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace orunel {
namespace {

QString SettingsFile(const std::string& appName) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(folder).filePath(QString::fromStdString(appName) + ".ini");
}

// Keys may hold blanks ("User Option OTMode"); QSettings keeps them as written in the INI file.
QString KeyPath(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}

}  // namespace

QSettings& QtSettingsStore::File(const std::string& appName) const {
  auto& file = files_[appName];
  if (!file) file = std::make_unique<QSettings>(SettingsFile(appName), QSettings::IniFormat);
  return *file;
}

std::string QtSettingsStore::GetSetting(const std::string& appName, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) const {
  const QVariant value = File(appName).value(KeyPath(section, key));
  return value.isValid() ? value.toString().toStdString() : defaultValue;
}

void QtSettingsStore::SaveSetting(const std::string& appName, const std::string& section,
                                  const std::string& key, const std::string& value) {
  QSettings& settings = File(appName);
  settings.setValue(KeyPath(section, key), QString::fromStdString(value));
  settings.sync();
  // A full disk or an unwritable file is reported, not lost silently. A line the store could not
  // parse when it read the file (FormatError) does not stop the write.
  lastSaveError_ = settings.status() != QSettings::AccessError
                       ? ""
                       : "The settings could not be saved to " + settings.fileName().toStdString();
}

}  // namespace orunel
