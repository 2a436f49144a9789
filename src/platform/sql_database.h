#pragma once
// A connection to one database file over SQLite 3. Outside text always travels as bound
// parameters. Text goes in and out as 8-bit strings (TAM bytes or English) and is stored as
// UTF-8 of the Windows-1252 characters of those bytes.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/recordset.h"
#include "platform/sql_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orunel {

// A query the program asks again and again with other parameters (a lookup): its text is made once,
// and each connection keeps its statement by the query's number, so asking it builds and hashes no
// text. Made once, as a constant that lives as long as the program.
class SqlQuery {
 public:
  explicit SqlQuery(std::string sql);
  SqlQuery(const SqlQuery&) = delete;
  SqlQuery& operator=(const SqlQuery&) = delete;
  const std::string& Sql() const { return sql_; }
  size_t Number() const { return number_; }

 private:
  std::string sql_;
  size_t number_;
};

class SqlDatabase {
 public:
  // ReadOnly never writes to the file or beside it (no journal-mode change, no -wal/-shm files), so
  // it works on a file or folder the user cannot write.
  enum class OpenMode { ExistingFile, CreateIfMissing, ReadOnly };

  // How long a statement waits for another connection's lock unless told otherwise.
  static constexpr int kDefaultBusyTimeoutMs = 5000;

  // Opens the file; nullptr (with the reason in error) when it is missing or not a database, or
  // another program's lock outlasted busyTimeoutMs (IsBusyReason). A ReadOnly open of a file whose
  // -shm file is missing and cannot be made reads the file as it stands, unless another program
  // may be writing it (its lock, or changes left in a -wal or -journal file beside it): then it is
  // refused, naming the files.
  static std::unique_ptr<SqlDatabase> Open(const std::filesystem::path& file, OpenMode mode,
                                           std::string* error = nullptr,
                                           int busyTimeoutMs = kDefaultBusyTimeoutMs);
  ~SqlDatabase();
  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;

  // Runs one statement; false (reason in LastError) when it fails.
  bool Execute(const std::string& sql, const SqlParams& params = {});
  // Runs a query and reads all of its rows.
  Recordset OpenRecordset(const std::string& sql, const SqlParams& params = {});
  // The same for a lookup, its statement found by the query's number.
  Recordset OpenRecordset(const SqlQuery& query, const SqlParams& params = {});
  // Opens a whole table (in rowid order) as a recordset that can add and edit rows.
  Recordset OpenTable(const std::string& table);
  // The first column of the first row, or Null when there is none.
  SqlValue Scalar(const std::string& sql, const SqlParams& params = {});
  SqlValue Scalar(const SqlQuery& query, const SqlParams& params = {});
  // A lookup's rows read into a value of type T by read(const Recordset&). While reads are held the
  // value is remembered beside the rows: the engine asks the same words again and again in a text,
  // and a lookup asked again then copies and reads no rows, only its value.
  template <typename T, typename Read>
  T ReadLookup(const SqlQuery& query, const SqlParams& params, Read&& read);

  // Closes the connection at once; false (reason in LastError) when the file could not be
  // finished. The object is unusable afterwards.
  bool Close();
  // True when the connection cannot write (opened ReadOnly, or the file is write-protected).
  bool IsReadOnly() const;

  // Held reads: between HoldReads(true) and HoldReads(false) the queries share one read
  // transaction, begun at the first query, instead of locking the file for each; and a query asked
  // again gives the rows it gave before, from memory, as long as nobody changed the file. A write
  // through this connection ends the read transaction first. ReleaseReads ends it before anything
  // that may write through another connection (a dictionary window, pending events), so that a
  // word written there is seen: the next query begins a fresh transaction and drops the
  // remembered rows when the file has changed since.
  void HoldReads(bool hold);
  void ReleaseReads();
  // Ends the read transaction before the next query only if a connection of this process has
  // written since it began: for moments (pending events) that usually write nothing, where ending
  // it each time would lock the file again for each sentence. A write by another process is seen
  // once the reads are released or let go.
  void ReleaseReadsIfWritten();
  bool ReadsHeld() const { return holdReads_; }

  // A transaction begun outside any other takes the write lock at once (waiting for another
  // program's write up to the busy timeout), so that a save never fails half-way for a lock.
  bool BeginTransaction();
  bool Commit();
  void Rollback();

  long long LastInsertRowId() const;
  int Changes() const;
  // Why the last statement failed, in SQLite's words but without the statement's text.
  const std::string& LastError() const { return lastError_; }
  // SQLite's extended result code of the last failure (0 after a success).
  int LastErrorCode() const { return lastCode_; }
  // True when the last failure was another connection's lock outlasting the busy timeout.
  bool LastFailureWasBusy() const;
  // True when the last failure was a damaged file ("database disk image is malformed").
  bool LastFailureWasDamage() const;
  // True when a reason Open gave says the file is damaged (as opposed to missing or locked).
  static bool IsDamageReason(const std::string& reason);
  // True when a reason Open gave says another connection's lock outlasted the busy timeout.
  static bool IsBusyReason(const std::string& reason);
  // The same for an extended result code (LastErrorCode, ReadFailureCode).
  static bool IsBusyCode(int code);
  static bool IsDamageCode(int code);

  // The first query since ClearReadFailure that failed for a reason other than finding no row (a
  // damaged page, a disk error, a lock that outlasted the busy timeout): SQLite's extended result
  // code (0 when every query ran) and its words. A caller that takes an empty answer for "not
  // there" asks this before it acts on the absence.
  int ReadFailureCode() const { return readFailureCode_; }
  const std::string& ReadFailureError() const { return readFailureError_; }
  void ClearReadFailure() {
    readFailureCode_ = 0;
    readFailureError_.clear();
  }
  // How long a statement waits for another connection's lock before it fails.
  void SetBusyTimeout(int milliseconds);
  const std::filesystem::path& File() const { return file_; }

  // Sees every query given to OpenRecordset (and so Scalar) before it runs; for measuring.
  using QueryObserver = std::function<void(const std::string& sql, const SqlParams& params)>;
  void SetQueryObserver(QueryObserver observer) { queryObserver_ = std::move(observer); }

 private:
  SqlDatabase() = default;
  static std::unique_ptr<SqlDatabase> OpenWith(const std::filesystem::path& file, const std::string& name,
                                               OpenMode mode, int busyTimeoutMs, std::string* error);
  // Keeps the connection's last failure as the read failure unless one is kept already.
  void NoteReadFailure();
  struct Statement;
  // The connection's statement of that text, prepared at its first use and reset; nullptr when it
  // does not prepare.
  Statement* Prepare(const std::string& sql);
  // The statement already prepared for that text or lookup, as it was left; nullptr when none is.
  Statement* Prepared(const std::string& sql);
  Statement* Prepared(const SqlQuery& query);
  // Prepares a statement the connection does not have yet.
  Statement* PrepareNew(const std::string& sql);
  struct Remembered;
  // Runs a query (a lookup when query is given) and reads its rows, or hands out the rows it gave
  // before while reads are held. Given where, it points it at the rows' entry when they are
  // remembered, and hands out no copy of rows found there (the caller reads them in the entry).
  Recordset ReadRows(const std::string& sql, const SqlQuery* query, const SqlParams& params,
                     Remembered** where = nullptr);
  // Drops the rows remembered for held reads.
  void ForgetRows();
  // Begins the held read transaction unless one is open; false when the caller's own transaction
  // is open, in which rows are not remembered.
  bool EnsureReadOpen();
  // Runs a statement of the connection's own that takes no parameters and returns no rows.
  bool Run(const char* sql);
  // Runs a rollback step without losing the reason the change failed.
  void RollbackKeepingError(const char* sql);
  // The file's change counter as this connection sees it: other connections' commits and its own.
  std::pair<long long, long long> ChangeStamp();
  bool Bind(sqlite3_stmt* statement, const SqlParams& params);
  // Records the connection's last error; what names the step when it is not a statement.
  void Fail(const char* what = nullptr);

  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  // Rows a statement gave for one set of parameters while reads were held, and the value a lookup
  // read from them (ReadLookup; empty until one does).
  struct Remembered {
    Recordset rows;
    std::any value;
  };
  struct Statement {
    std::unique_ptr<sqlite3_stmt, StatementDeleter> handle;
    // By parameters (as one short key), valid for the file as it was at rememberedStamp_.
    // Recordsets share their rows, so handing them out copies none.
    std::unordered_map<std::string, Remembered> remembered;
  };
  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  std::unordered_map<std::string, Statement> statements_;
  // The statements of the lookups asked so far, by query number (nullptr: not asked yet).
  std::vector<Statement*> lookupStatements_;
  std::string lastError_;
  int lastCode_ = 0;
  std::string readFailureError_;
  int readFailureCode_ = 0;
  // One entry per open BeginTransaction: true when it also began the outer BEGIN IMMEDIATE.
  std::vector<bool> transactionOwnsOuter_;
  QueryObserver queryObserver_;
  bool holdReads_ = false;
  bool readOpen_ = false;
  // Set by ReleaseReadsIfWritten: the next query compares the process's writes with writesAtRead_.
  bool releaseIfWritten_ = false;
  unsigned long long writesAtRead_ = 0;
  size_t rememberedCount_ = 0;
  std::pair<long long, long long> rememberedStamp_{-1, -1};
};

template <typename T, typename Read>
T SqlDatabase::ReadLookup(const SqlQuery& query, const SqlParams& params, Read&& read) {
  Remembered* remembered = nullptr;
  const Recordset rows = ReadRows(query.Sql(), &query, params, &remembered);
  if (!remembered) return read(rows);
  if (const T* value = std::any_cast<T>(&remembered->value)) return *value;
  T value = read(remembered->rows);
  remembered->value = value;
  return value;
}

// Runs a group of statements as one transaction: rolled back unless Commit() was called.
class Transaction {
 public:
  explicit Transaction(SqlDatabase& db) : db_(db), active_(db.BeginTransaction()) {}
  ~Transaction() {
    if (active_) db_.Rollback();
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  // True from a successful start until Commit.
  bool Active() const { return active_; }
  bool Commit() {
    if (!active_) return false;
    active_ = false;
    return db_.Commit();
  }

 private:
  SqlDatabase& db_;
  bool active_;
};

}  // namespace orunel
