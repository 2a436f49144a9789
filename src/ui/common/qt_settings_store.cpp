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

std::string QtSettingsStore::GetSetting(const std::string& appName, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) const {
  QSettings settings(SettingsFile(appName), QSettings::IniFormat);
  const QVariant value = settings.value(KeyPath(section, key));
  return value.isValid() ? value.toString().toStdString() : defaultValue;
}

void QtSettingsStore::SaveSetting(const std::string& appName, const std::string& section,
                                  const std::string& key, const std::string& value) {
  QSettings settings(SettingsFile(appName), QSettings::IniFormat);
  settings.setValue(KeyPath(section, key), QString::fromStdString(value));
  settings.sync();
}

}  // namespace orunel
