#pragma once
// The dictionary database dict.dat: the shared connection DictDb, the DictOpened flag and the
// Oid5Words list of question words.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dictionary/dictionary_schema.h"
#include "dictionary/lexicon.h"
#include "platform/sql_database.h"

namespace orunel {

inline constexpr const char* kDictionaryFileName = "dict.dat";
inline constexpr const char* kVerbListFileName = "verbvis.mdb";

class SettingsStore;

class Dictionary {
 public:
  explicit Dictionary(std::filesystem::path programFolder);
  ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Opens <program folder>/dict.dat into DictDb and builds Oid5Words. On failure DictOpened stays 0,
  // the reason is kept in LastOpenError, and the next caller tries again. A file of another shape
  // (a table or column missing, text in a number column) is refused. A file or folder the user
  // cannot write is opened read-only, without writing anything; so is a file that cannot be opened
  // for writing (a full disk). A file with damaged pages is refused with DamagedMessage. The rows
  // and pages are checked once per version of the file when a memo store is given.
  void OpenDictionary();
  // Where OpenDictionary keeps the version of the file it last checked whole (under
  // "Dictionary"/"Checked version"), so that an unchanged file is not read whole at every start.
  void RememberChecksIn(SettingsStore& settings, std::string appName);
  // "The dictionary file <path> is damaged."
  std::string DamagedMessage() const;
  // What the user is told when another program's lock on the file outlasted the busy timeout.
  std::string BusyMessage() const;
  // How long an open or a statement of the dictionary's connections waits for another program's
  // lock (SqlDatabase::kDefaultBusyTimeoutMs unless set; tests shorten it).
  void SetBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }
  // Opens DictDb unless it is already open; true when it is open afterwards.
  bool EnsureOpen();

  // A further connection to the same file, as the forms open for themselves. It is opened only
  // through the checked open: while OpenDictionary refuses the file (a trigger in it, damage, another
  // shape), every such connection is refused with the same reason. It writes only where DictDb may.
  // nullptr on failure, with the reason in whyNot.
  std::unique_ptr<SqlDatabase> OpenOwnConnection(std::string* whyNot = nullptr);
  // The side database verbvis.mdb; nullptr on failure.
  std::unique_ptr<SqlDatabase> OpenVerbList() const;

  // True when the dictionary cannot be changed (a system install, another user's file).
  bool ReadOnly() const;
  // What a window that would write tells the user, naming the file.
  std::string ReadOnlyMessage() const;

  std::filesystem::path DictionaryFile() const { return programFolder_ / kDictionaryFileName; }
  const std::filesystem::path& ProgramFolder() const { return programFolder_; }
  const std::string& LastOpenError() const { return lastOpenError_; }

  // "" while every query on DictDb since ClearReadFailure found its rows or found none; else what
  // the user is told: the file is damaged (or busy), naming it. A lookup that failed finds nothing,
  // so a caller that would act on "not found" asks this first. Damage also makes the next start
  // read the file whole again.
  std::string ReadFailureMessage();
  void ClearReadFailure();

  // A row whose Tamil cannot be a meaning (dictionary/tamil_cells.h) is left out by the lookup that
  // read it, and the rest of the dictionary works. row names it ("word \"xyzzy\""), why says what
  // is wrong; each row is noted once while the Dictionary lives.
  void RefuseRow(const std::string& row, const std::string& why);
  // The notes of the rows refused since the last call, each naming the file and the row.
  std::vector<std::string> TakeRefusedRowNotes();

  // The shared connection; null until OpenDictionary succeeded.
  std::unique_ptr<SqlDatabase> DictDb;
  // -1 once OpenDictionary has completed, else 0.
  int DictOpened = 0;
  // " he who " style list: every oid-5 eword with a blank in front, then one more blank.
  std::string Oid5Words;
  // The word classes, verb traits and preposition endings, read when the file was opened (empty
  // until then). Its address stays the same while the Dictionary lives.
  const Lexicon& WordLexicon() const { return lexicon_; }

 private:
  static constexpr const char* kCheckMemoSection = "Dictionary";
  static constexpr const char* kCheckMemoKey = "Checked version";

  std::filesystem::path programFolder_;
  std::string lastOpenError_;
  // Why DictDb could only be opened for reading although the file may be written ("" otherwise).
  std::string whyReadOnly_;
  int busyTimeoutMs_ = SqlDatabase::kDefaultBusyTimeoutMs;
  SettingsStore* checkMemo_ = nullptr;
  Lexicon lexicon_;
  std::string checkMemoApp_;
  std::set<std::string> refusedRows_;
  std::vector<std::string> refusedRowNotes_;
};

}  // namespace orunel
