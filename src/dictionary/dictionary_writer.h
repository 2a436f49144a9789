#pragma once
// The writing side of the dictionary. Each save runs as one transaction whose statements take every
// value as a bound parameter; it reads the rows it wrote back before it reports success, and a
// save that fails leaves the dictionary as it was.
//
// The save operations (noun, phrase, verb, meaning change, user-table transfer) join as one
// function each, every one built on Save().
#include <functional>
#include <string>
#include <utility>

namespace orunel {

class Dictionary;
class SqlDatabase;
struct VerbEntry;

// A failure of the connection in the user's words: a lock held by another program or a damaged file
// (met by the failing statement or by a read since the connection's read failures were cleared)
// said plainly and naming the file, anything else in SQLite's words (which never quote the
// statement).
std::string DictionaryFailureReason(const SqlDatabase& db);

// What one save did: the rows it wrote and read back, or why it wrote nothing.
struct WriteResult {
  bool ok = false;
  int rowsWritten = 0;
  std::string error;  // empty on success

  static WriteResult Written(int rows) { return {true, rows, {}}; }
  static WriteResult Failed(std::string why) { return {false, 0, std::move(why)}; }
};

class DictionaryWriter {
 public:
  // Writes through the dictionary's shared connection; a save fails while the dictionary is not open.
  explicit DictionaryWriter(Dictionary& dictionary) : dictionary_(&dictionary) {}
  // Writes through a connection of its own, as the forms open.
  explicit DictionaryWriter(SqlDatabase& db) : db_(&db) {}

 private:
  friend class DictionaryWriterTestAccess;
  friend class MaintenanceSave;
  friend WriteResult SaveVerb(DictionaryWriter& writer, const VerbEntry& entry);

  // The statements of one save: they write through the connection and report the rows written,
  // or a failure (an empty reason stands for the connection's last error).
  using WriteStep = std::function<WriteResult(SqlDatabase&)>;
  // Reads the rows just written back and returns how many of them were found as meant.
  using ReadBack = std::function<int(SqlDatabase&)>;

  // Runs write, then readBack, in one transaction. Commits only when every row written was read
  // back; otherwise rolls back and says why.
  WriteResult Save(const WriteStep& write, const ReadBack& readBack);
  SqlDatabase* Connection() const;

  Dictionary* dictionary_ = nullptr;
  SqlDatabase* db_ = nullptr;
};

}  // namespace orunel
