#include "dictionary/dictionary_db.h"

#include <unistd.h>

#include "dictionary/schema_check.h"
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

}  // namespace

void Dictionary::OpenDictionary() {
  std::string error;
  auto db = SqlDatabase::Open(DictionaryFile(), OpenModeFor(DictionaryFile()), &error);
  if (!db) {
    lastOpenError_ = DictionaryFile().string() + ": " + error;
    return;
  }
  if (const std::string problem = SchemaProblem(*db, DictionaryTables()); !problem.empty()) {
    lastOpenError_ = DictionaryFile().string() + " is not a dictionary of this program: " + problem;
    return;
  }
  DictDb = std::move(db);
  Recordset rows = DictDb->OpenRecordset("select eword from word where oid=5 order by rowid");
  if (!rows.Ok()) {
    lastOpenError_ = rows.Error();
    return;
  }
  for (; !rows.Eof(); rows.MoveNext()) Oid5Words += " " + rows.Field(0).AsText();
  Oid5Words += " ";
  lastOpenError_.clear();
  DictOpened = -1;
}

bool Dictionary::EnsureOpen() {
  if (DictOpened == 0) OpenDictionary();
  return DictOpened != 0;
}

std::unique_ptr<SqlDatabase> Dictionary::OpenOwnConnection() const {
  return SqlDatabase::Open(DictionaryFile(), OpenModeFor(DictionaryFile()));
}

bool Dictionary::ReadOnly() const {
  return DictDb ? DictDb->IsReadOnly() : !Writable(DictionaryFile());
}

std::string Dictionary::ReadOnlyMessage() const {
  return "The dictionary " + DictionaryFile().string() +
         " is read-only: words can be looked up but not added or changed.";
}

std::unique_ptr<SqlDatabase> Dictionary::OpenVerbList() const {
  const auto file = programFolder_ / kVerbListFileName;
  return SqlDatabase::Open(file, OpenModeFor(file));
}

}  // namespace orunel
