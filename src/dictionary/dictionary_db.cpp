#include "dictionary/dictionary_db.h"

#include "platform/sql_database.h"

namespace orunel {

Dictionary::Dictionary(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}
Dictionary::~Dictionary() = default;

void Dictionary::OpenDictionary() {
  std::string error;
  auto db = SqlDatabase::Open(DictionaryFile(), SqlDatabase::OpenMode::ExistingFile, &error);
  if (!db) {
    lastOpenError_ = DictionaryFile().string() + ": " + error;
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
  return SqlDatabase::Open(DictionaryFile(), SqlDatabase::OpenMode::ExistingFile);
}

std::unique_ptr<SqlDatabase> Dictionary::OpenVerbList() const {
  return SqlDatabase::Open(programFolder_ / kVerbListFileName, SqlDatabase::OpenMode::ExistingFile);
}

}  // namespace orunel
