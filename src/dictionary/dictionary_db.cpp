#include "dictionary/dictionary_db.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "dictionary/schema_check.h"
#include "platform/settings_store.h"
#include "platform/sql_database.h"

namespace orunel {

Dictionary::Dictionary(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}
Dictionary::~Dictionary() = default;

namespace {

bool Writable(const std::filesystem::path& file) {
  // Switching to WAL and its -wal/-shm files need the folder as well as the file.
  return access(file.c_str(), W_OK) == 0 && access(file.parent_path().c_str(), W_OK) == 0;
}

SqlDatabase::OpenMode OpenModeFor(const std::filesystem::path& file) {
  return Writable(file) ? SqlDatabase::OpenMode::ExistingFile : SqlDatabase::OpenMode::ReadOnly;
}

// Opens the file for writing where it may be written. When that fails although the file is there
// (a full disk cannot hold the -shm or journal files that writing needs), it is opened for
// reading, which needs no free disk; why it could not be opened for writing goes to whyReadOnly.
// Another program's lock is waited for once: the file is then busy, not read-only.
std::unique_ptr<SqlDatabase> OpenFile(const std::filesystem::path& file, SqlDatabase::OpenMode mode,
                                      int busyTimeoutMs, std::string* error, std::string* whyReadOnly) {
  std::string writeError;
  auto db = SqlDatabase::Open(file, mode, &writeError, busyTimeoutMs);
  if (db || mode == SqlDatabase::OpenMode::ReadOnly || !std::filesystem::is_regular_file(file) ||
      SqlDatabase::IsBusyReason(writeError)) {
    if (error) *error = writeError;
    return db;
  }
  db = SqlDatabase::Open(file, SqlDatabase::OpenMode::ReadOnly, error, busyTimeoutMs);
  if (db && whyReadOnly) *whyReadOnly = writeError;
  return db;
}

// The file's identity and version as the file system tells it: the dictionary file by device,
// inode, size and time of last change, and the changes waiting in its -wal file by size and time.
// An empty -wal file (every connection makes one) counts as none. "" when the file cannot be
// examined.
std::string FileVersion(const std::filesystem::path& file) {
  struct stat main {};
  if (stat(file.c_str(), &main) != 0) return "";
  auto sizeAndTime = [](const struct stat& info) {
    return std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec);
  };
  std::string version =
      std::to_string(main.st_dev) + ":" + std::to_string(main.st_ino) + ":" + sizeAndTime(main);
  struct stat wal {};
  const std::string walFile = file.string() + "-wal";
  if (stat(walFile.c_str(), &wal) == 0 && wal.st_size > 0) version += " wal " + sizeAndTime(wal);
  return version;
}

}  // namespace

void Dictionary::RememberChecksIn(SettingsStore& settings, std::string appName) {
  checkMemo_ = &settings;
  checkMemoApp_ = std::move(appName);
}

std::string Dictionary::DamagedMessage() const {
  return "The dictionary file " + DictionaryFile().string() + " is damaged.";
}

std::string Dictionary::BusyMessage() const {
  return "The dictionary file " + DictionaryFile().string() +
         " is busy: another program is changing it. Close that program or wait until it has finished, "
         "then try again.";
}

void Dictionary::OpenDictionary() {
  std::string error;
  whyReadOnly_.clear();
  auto db = OpenFile(DictionaryFile(), OpenModeFor(DictionaryFile()), busyTimeoutMs_, &error, &whyReadOnly_);
  if (!db) {
    lastOpenError_ = SqlDatabase::IsDamageReason(error) ? DamagedMessage()
                     : SqlDatabase::IsBusyReason(error) ? BusyMessage()
                                                        : DictionaryFile().string() + ": " + error;
    return;
  }
  // The rows and pages were read once for this version of the file: the schema is enough now.
  const std::string version = FileVersion(DictionaryFile());
  const bool checkedBefore =
      checkMemo_ && !version.empty() &&
      checkMemo_->GetSetting(checkMemoApp_, kCheckMemoSection, kCheckMemoKey, "") == version;
  if (const std::string problem = SchemaProblem(*db, DictionaryTables(), !checkedBefore); !problem.empty()) {
    lastOpenError_ = DictionaryFile().string() + " is not a dictionary of this program: " + problem;
    return;
  }
  if (!checkedBefore && !IntegrityProblem(*db).empty()) {
    lastOpenError_ = DamagedMessage();
    return;
  }
  Recordset rows = db->OpenRecordset("select eword from word where oid=5 order by rowid");
  if (!rows.Ok()) {
    lastOpenError_ = db->LastFailureWasDamage() ? DamagedMessage()
                     : db->LastFailureWasBusy() ? BusyMessage()
                                                : rows.Error();
    return;
  }
  std::optional<Lexicon> lexicon = ReadLexicon(*db, &error);
  if (!lexicon) {
    lastOpenError_ = db->LastFailureWasDamage() ? DamagedMessage() : error;
    return;
  }
  lexicon_ = std::move(*lexicon);
  DictDb = std::move(db);
  Oid5Words.clear();
  for (; !rows.Eof(); rows.MoveNext()) Oid5Words += " " + rows.Field(0).AsText();
  Oid5Words += " ";
  lastOpenError_.clear();
  DictOpened = -1;
  if (checkMemo_ && !checkedBefore && !version.empty())
    checkMemo_->SaveSetting(checkMemoApp_, kCheckMemoSection, kCheckMemoKey, version);
}

bool Dictionary::EnsureOpen() {
  if (DictOpened == 0) OpenDictionary();
  return DictOpened != 0;
}

std::unique_ptr<SqlDatabase> Dictionary::OpenOwnConnection(std::string* whyNot) {
  if (!EnsureOpen()) {
    if (whyNot) *whyNot = lastOpenError_;
    return nullptr;
  }
  const SqlDatabase::OpenMode mode =
      DictDb->IsReadOnly() ? SqlDatabase::OpenMode::ReadOnly : SqlDatabase::OpenMode::ExistingFile;
  std::string error;
  auto db = OpenFile(DictionaryFile(), mode, busyTimeoutMs_, &error, nullptr);
  if (!db && whyNot)
    *whyNot = SqlDatabase::IsDamageReason(error) ? DamagedMessage()
              : SqlDatabase::IsBusyReason(error) ? BusyMessage()
                                                 : DictionaryFile().string() + ": " + error;
  return db;
}

std::string Dictionary::ReadFailureMessage() {
  if (!DictDb || DictDb->ReadFailureCode() == 0) return "";
  const int code = DictDb->ReadFailureCode();
  if (SqlDatabase::IsBusyCode(code)) return BusyMessage();
  // The file changed behind the version remembered as checked: the next start reads it whole.
  if (checkMemo_) checkMemo_->SaveSetting(checkMemoApp_, kCheckMemoSection, kCheckMemoKey, "");
  if (SqlDatabase::IsDamageCode(code)) return DamagedMessage();
  return "The dictionary file " + DictionaryFile().string() + " is damaged (" + DictDb->ReadFailureError() +
         ").";
}

void Dictionary::ClearReadFailure() {
  if (DictDb) DictDb->ClearReadFailure();
}

void Dictionary::RefuseRow(const std::string& row, const std::string& why) {
  if (!refusedRows_.insert(row).second) return;
  refusedRowNotes_.push_back("The dictionary file " + DictionaryFile().string() + ": the row of " + row +
                             " was left out, as " + why + ".");
}

std::vector<std::string> Dictionary::TakeRefusedRowNotes() {
  return std::exchange(refusedRowNotes_, {});
}

bool Dictionary::ReadOnly() const {
  return DictDb ? DictDb->IsReadOnly() : !Writable(DictionaryFile());
}

std::string Dictionary::ReadOnlyMessage() const {
  if (!whyReadOnly_.empty())
    return "The dictionary " + DictionaryFile().string() + " cannot be changed now (" + whyReadOnly_ +
           "; the disk may be full): words can be looked up but not added or changed.";
  return "The dictionary " + DictionaryFile().string() +
         " is read-only: words can be looked up but not added or changed.";
}

std::unique_ptr<SqlDatabase> Dictionary::OpenVerbList() const {
  const auto file = programFolder_ / kVerbListFileName;
  return OpenFile(file, OpenModeFor(file), busyTimeoutMs_, nullptr, nullptr);
}

}  // namespace orunel
