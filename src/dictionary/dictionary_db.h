#pragma once
// The dictionary database dict.dat: the shared connection DictDb, the DictOpened flag and the
// Oid5Words list of question words.
#include <filesystem>
#include <memory>
#include <string>

#include "dictionary/dictionary_schema.h"

namespace orunel {

class SqlDatabase;

inline constexpr const char* kDictionaryFileName = "dict.dat";
inline constexpr const char* kVerbListFileName = "verbvis.mdb";

class Dictionary {
 public:
  explicit Dictionary(std::filesystem::path programFolder);
  ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Opens <program folder>/dict.dat into DictDb and builds Oid5Words. On failure DictOpened stays 0,
  // the reason is kept in LastOpenError, and the next caller tries again.
  void OpenDictionary();
  // Opens DictDb unless it is already open; true when it is open afterwards.
  bool EnsureOpen();

  // A further connection to the same file, as the forms open for themselves; nullptr on failure.
  std::unique_ptr<SqlDatabase> OpenOwnConnection() const;
  // The side database verbvis.mdb; nullptr on failure.
  std::unique_ptr<SqlDatabase> OpenVerbList() const;

  std::filesystem::path DictionaryFile() const { return programFolder_ / kDictionaryFileName; }
  const std::filesystem::path& ProgramFolder() const { return programFolder_; }
  const std::string& LastOpenError() const { return lastOpenError_; }

  // The shared connection; null until OpenDictionary succeeded.
  std::unique_ptr<SqlDatabase> DictDb;
  // -1 once OpenDictionary has completed, else 0.
  int DictOpened = 0;
  // " he who " style list: every oid-5 eword with a blank in front, then one more blank.
  std::string Oid5Words;

 private:
  std::filesystem::path programFolder_;
  std::string lastOpenError_;
};

}  // namespace orunel
