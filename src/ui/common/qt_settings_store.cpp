#include "ui/common/qt_settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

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

std::string SystemWords(int errorNumber) {
  if (errorNumber == ENOSPC || errorNumber == EDQUOT) return "the disk is full";
  return std::strerror(errorNumber);
}

// Why the settings file cannot be written, found again after the write failed (the settings store
// does not keep the reason): the folder, the file, then the room on the disk for as many bytes as
// the file holds and a page more. "" when everything can be written after all.
std::string WhyNotWritten(const QString& file) {
  const std::string path = QFile::encodeName(file).toStdString();
  const std::string folder = QFile::encodeName(QFileInfo(file).absolutePath()).toStdString();
  if (access(folder.c_str(), W_OK) != 0) return SystemWords(errno);
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return SystemWords(EISDIR);
    if (access(path.c_str(), W_OK) != 0) return SystemWords(errno);
  }
  std::string probe = folder + "/.settings-room-XXXXXX";
  const int descriptor = mkstemp(probe.data());
  if (descriptor < 0) return SystemWords(errno);
  const std::string bytes(static_cast<size_t>(std::max<off_t>(info.st_size, 0)) + 4096, '\n');
  int failure = 0;
  if (write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    failure = errno != 0 ? errno : ENOSPC;
  else if (fsync(descriptor) != 0)
    failure = errno;
  close(descriptor);
  unlink(probe.c_str());
  return failure != 0 ? SystemWords(failure) : "";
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
  if (settings.status() != QSettings::AccessError) {
    lastSaveError_.clear();
    return;
  }
  lastSaveError_ = "The settings could not be saved to " + settings.fileName().toStdString();
  errno = 0;
  if (const std::string why = WhyNotWritten(settings.fileName()); !why.empty()) lastSaveError_ += ": " + why;
}

}  // namespace orunel
