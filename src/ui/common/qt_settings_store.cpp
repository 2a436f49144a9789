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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/regular_file.h"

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
  errno = 0;  // a short write sets none: the disk is full
  if (write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    failure = errno != 0 ? errno : ENOSPC;
  else if (fsync(descriptor) != 0)
    failure = errno;
  close(descriptor);
  unlink(probe.c_str());
  return failure != 0 ? SystemWords(failure) : "";
}

std::string PathText(const QString& file) {
  return QFile::encodeName(file).toStdString();
}

// Moves a settings file the store cannot read out of the way, to a name beside it that no earlier
// one took; the new name, or "" (with the reason) when it could not be moved.
std::string KeepAside(const std::string& path, std::string& reason) {
  for (int number = 1; number < 1000; ++number) {
    const std::string kept = path + ".unreadable" + (number == 1 ? "" : "-" + std::to_string(number));
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(kept, ignored))) continue;
    if (std::rename(path.c_str(), kept.c_str()) == 0) return kept;
    reason = std::strerror(errno);
    return "";
  }
  reason = "too many files of that name are kept already";
  return "";
}

const std::string kHeldUntilClosed = "changed settings hold until Orunel is closed";

}  // namespace

QtSettingsStore::AppFile& QtSettingsStore::File(const std::string& appName) const {
  const auto found = files_.find(appName);
  if (found != files_.end()) return found->second;
  AppFile& file = files_[appName];
  Load(appName, file);
  return file;
}

// The file as the store finds it at first use. A named pipe would block the read for good; a file
// that cannot be read, or holds lines that cannot be parsed, is never written over unkept.
void QtSettingsStore::Load(const std::string& appName, AppFile& file) const {
  const QString name = SettingsFile(appName);
  const std::string path = PathText(name);
  // A folder in its place reads as empty and fails each save with the system's reason.
  if (const std::string kind = NotARegularFile(path); !kind.empty() && kind != "a folder") {
    file.unusable = "it is " + kind + ", not a file";
    file.openingNote = "The settings file " + path + " is " + kind +
                       ", not a file. Orunel uses its default settings and leaves it as it is; " +
                       kHeldUntilClosed + ".";
    return;
  }
  file.settings = std::make_unique<QSettings>(name, QSettings::IniFormat);
  // The store parses a section's lines only when a key of it is first asked for: every key is asked
  // for now, so that a line it cannot parse shows here rather than as the outcome of a later save.
  file.settings->allKeys();
  const QSettings::Status status = file.settings->status();
  if (status == QSettings::NoError) return;
  std::error_code ignored;
  if (status == QSettings::AccessError) {
    if (!std::filesystem::is_regular_file(path, ignored)) return;
    file.settings.reset();
    const std::string why = ReadableFile::Open(path).Error();
    file.unusable = "it cannot be read" + (why.empty() ? std::string() : ": " + why);
    file.openingNote =
        "The settings file " + path + " could not be read" + (why.empty() ? "" : " (" + why + ")") +
        ". Orunel uses its default settings and leaves the file as it is; " + kHeldUntilClosed + ".";
    return;
  }
  // A line it could not parse: what could be read is used, the file itself is kept for the user, and
  // a clean file takes its place.
  for (const QString& key : file.settings->allKeys()) file.held[key] = file.settings->value(key).toString();
  file.settings.reset();
  std::string reason;
  const std::string kept = KeepAside(path, reason);
  if (kept.empty()) {
    file.unusable = "it holds lines Orunel cannot read, and it could not be kept aside (" + reason + ")";
    file.openingNote = "The settings file " + path +
                       " holds lines Orunel cannot read. Orunel uses the settings it could read from it and "
                       "the defaults for the rest, and leaves the file as it is (it could not be renamed: " +
                       reason + "); " + kHeldUntilClosed + ".";
    return;
  }
  file.openingNote = "The settings file " + path + " holds lines Orunel cannot read. It was kept as " + kept +
                     "; Orunel uses the settings it could read from it and the defaults for the rest.";
  file.settings = std::make_unique<QSettings>(name, QSettings::IniFormat);
  for (const auto& [key, value] : file.held) file.settings->setValue(key, value);
  file.settings->sync();
  if (file.settings->status() == QSettings::NoError) file.held.clear();
}

std::string QtSettingsStore::TakeOpeningNote(const std::string& appName) {
  return std::exchange(File(appName).openingNote, std::string());
}

std::string QtSettingsStore::GetSetting(const std::string& appName, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) const {
  const AppFile& file = File(appName);
  const QString path = KeyPath(section, key);
  if (const auto held = file.held.find(path); held != file.held.end()) return held->second.toStdString();
  if (!file.settings) return defaultValue;
  const QVariant value = file.settings->value(path);
  return value.isValid() ? value.toString().toStdString() : defaultValue;
}

void QtSettingsStore::SaveSetting(const std::string& appName, const std::string& section,
                                  const std::string& key, const std::string& value) {
  AppFile& file = File(appName);
  file.held[KeyPath(section, key)] = QString::fromStdString(value);
  const QString name = SettingsFile(appName);
  lastSaveError_ = "The settings could not be saved to " + PathText(name);
  if (!file.unusable.empty()) {
    lastSaveError_ += ": " + file.unusable;
    return;
  }
  // The toolkit's store keeps its first error: after a failed write it is made afresh, so this save
  // reports its own outcome.
  if (!file.settings || file.settings->status() != QSettings::NoError) {
    file.settings.reset();
    file.settings = std::make_unique<QSettings>(name, QSettings::IniFormat);
    file.settings->allKeys();
  }
  QSettings& settings = *file.settings;
  if (settings.status() == QSettings::FormatError) {
    lastSaveError_ += ": another program changed it into lines Orunel cannot read";
    return;
  }
  for (const auto& [heldKey, heldValue] : file.held) settings.setValue(heldKey, heldValue);
  settings.sync();
  // A full disk or an unwritable file is reported, not lost silently.
  if (settings.status() == QSettings::NoError) {
    file.held.clear();
    lastSaveError_.clear();
    return;
  }
  errno = 0;
  if (const std::string why = WhyNotWritten(name); !why.empty()) lastSaveError_ += ": " + why;
}

}  // namespace orunel
