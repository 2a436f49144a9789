#include "platform/sql_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

#include "platform/cp1252_codec.h"

namespace orunel {
namespace {

// Rows remembered for held reads before the memory is emptied: far more than a long text asks.
constexpr size_t kMaxRemembered = 50000;

// The number the next lookup query gets.
std::atomic<size_t> nextQueryNumber{0};

// Statements run by any connection of this process that may have written to a file.
std::atomic<unsigned long long> processWrites{0};

// The parameters as one key: each value tagged with its type, text preceded by its length. Mostly
// a word or two, short enough to be kept inside the string itself.
std::string ParamsKey(const SqlParams& params) {
  std::string key;
  auto append = [&key](const auto& number) {
    key.append(reinterpret_cast<const char*>(&number), sizeof number);
  };
  for (const SqlValue& value : params) {
    const auto& raw = value.Raw();
    key.push_back(static_cast<char>(raw.index()));
    if (const auto* integer = std::get_if<long long>(&raw)) {
      append(*integer);
    } else if (const auto* real = std::get_if<double>(&raw)) {
      append(*real);
    } else if (const auto* text = std::get_if<std::string>(&raw)) {
      if (text->size() < 255) {
        key.push_back(static_cast<char>(text->size()));
      } else {
        key.push_back(static_cast<char>(255));
        append(text->size());
      }
      key += *text;
    }
  }
  return key;
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return SqlValue();
    case SQLITE_INTEGER:
      return SqlValue(static_cast<long long>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
      return SqlValue(sqlite3_column_double(statement, column));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      const int size = sqlite3_column_bytes(statement, column);
      const std::string_view utf8(text ? text : "", static_cast<size_t>(size));
      // Plain ASCII reads the same in both.
      if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; }))
        return SqlValue(std::string(utf8));
      return SqlValue(Utf8ToCp1252(utf8));
    }
  }
}

std::string QuoteIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

// "file:" + the path with the characters a URI gives a meaning escaped, opened immutable.
std::string ImmutableUri(const std::filesystem::path& file) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file).string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '?' || c == '#' || c == '%' || byte < 0x21 || byte >= 0x7F) {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

SqlQuery::SqlQuery(std::string sql) : sql_(std::move(sql)), number_(nextQueryNumber++) {}

void SqlDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

void SqlDatabase::ForgetRows() {
  if (rememberedCount_ == 0) return;
  for (auto& [sql, statement] : statements_) statement.remembered.clear();
  rememberedCount_ = 0;
}

std::unique_ptr<SqlDatabase> SqlDatabase::Open(const std::filesystem::path& file, OpenMode mode,
                                               std::string* error, int busyTimeoutMs) {
  if (mode != OpenMode::ReadOnly) return OpenWith(file, file.string(), mode, busyTimeoutMs, error);
  std::string why;
  auto database = OpenWith(file, file.string(), mode, busyTimeoutMs, &why);
  if (error) *error = why;
  // Another program holds the file locked while it writes: what it writes is not read around its lock.
  if (database || IsBusyReason(why)) return database;
  // A file left in WAL mode cannot be read in a folder where its -shm file cannot be made; read
  // it as a file that nobody changes meanwhile, which a read-only install is. Changes still in
  // the -wal file (after a crash) would be hidden that way, and a -journal file holds the old
  // pages of a change not finished: say where they are instead.
  std::error_code ignored;
  const auto holdsBytes = [&ignored](const std::filesystem::path& beside) {
    return std::filesystem::is_regular_file(beside, ignored) &&
           std::filesystem::file_size(beside, ignored) > 0;
  };
  const std::filesystem::path wal = file.string() + "-wal";
  const std::filesystem::path shm = file.string() + "-shm";
  const std::filesystem::path journal = file.string() + "-journal";
  if (holdsBytes(wal) && !std::filesystem::exists(shm, ignored)) {
    if (error)
      *error = "recent changes to " + file.string() + " are still in " + wal.string() +
               " and cannot be read without " + shm.string() +
               ", which is missing and cannot be made here. The changes are not lost: open the " +
               "file once where its folder can be written, or copy the files there";
    return nullptr;
  }
  if (holdsBytes(journal)) {
    if (error)
      *error = "a change to " + file.string() + " is not finished (" + journal.string() +
               " holds its old pages): open the file once where its folder can be written";
    return nullptr;
  }
  return OpenWith(file, ImmutableUri(file), mode, busyTimeoutMs, error);
}

std::unique_ptr<SqlDatabase> SqlDatabase::OpenWith(const std::filesystem::path& file, const std::string& name,
                                                   OpenMode mode, int busyTimeoutMs, std::string* error) {
  std::unique_ptr<SqlDatabase> database(new SqlDatabase());  // private constructor
  database->file_ = file;
  const bool readOnly = mode == OpenMode::ReadOnly;
  int flags =
      (readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
  if (mode == OpenMode::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(name.c_str(), &database->db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    if (error) *error = database->db_ ? sqlite3_errmsg(database->db_) : sqlite3_errstr(rc);
    return nullptr;
  }
  sqlite3_busy_timeout(database->db_, busyTimeoutMs);
  // Reading the schema proves the file is a database; WAL lets the forms' connections write beside ours.
  if ((!readOnly && !database->Execute("PRAGMA journal_mode=WAL")) ||
      database->Scalar("SELECT count(*) FROM sqlite_master").IsNull()) {
    if (error) *error = database->lastError_;
    return nullptr;
  }
  return database;
}

SqlDatabase::~SqlDatabase() {
  Close();
}

bool SqlDatabase::Close() {
  ForgetRows();
  holdReads_ = false;
  readOpen_ = false;
  lookupStatements_.clear();
  statements_.clear();
  if (!db_) return true;
  const bool closed = sqlite3_close(db_) == SQLITE_OK;
  if (!closed) {
    Fail("close");
    sqlite3_close_v2(db_);  // let go of it all the same once its last statement is gone
  }
  db_ = nullptr;
  return closed;
}

bool SqlDatabase::IsReadOnly() const {
  return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

void SqlDatabase::Fail(const char* what) {
  // The statement's text stays out: the reason may reach a message the user sees.
  lastCode_ = sqlite3_extended_errcode(db_);
  lastError_ = what ? std::string(what) + ": " + sqlite3_errmsg(db_) : std::string(sqlite3_errmsg(db_));
}

bool SqlDatabase::IsBusyCode(int code) {
  return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED;
}

bool SqlDatabase::IsDamageCode(int code) {
  return (code & 0xFF) == SQLITE_CORRUPT;
}

bool SqlDatabase::LastFailureWasBusy() const {
  return IsBusyCode(lastCode_);
}

bool SqlDatabase::IsDamageReason(const std::string& reason) {
  return reason == sqlite3_errstr(SQLITE_CORRUPT);
}

bool SqlDatabase::IsBusyReason(const std::string& reason) {
  return reason == sqlite3_errstr(SQLITE_BUSY) || reason == sqlite3_errstr(SQLITE_LOCKED);
}

void SqlDatabase::NoteReadFailure() {
  if (readFailureCode_ != 0) return;
  readFailureCode_ = lastCode_ != 0 ? lastCode_ : SQLITE_ERROR;
  readFailureError_ = lastError_;
}

bool SqlDatabase::LastFailureWasDamage() const {
  return IsDamageCode(lastCode_);
}

void SqlDatabase::SetBusyTimeout(int milliseconds) {
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

SqlDatabase::Statement* SqlDatabase::Prepared(const std::string& sql) {
  const auto it = statements_.find(sql);
  return it == statements_.end() ? nullptr : &it->second;
}

SqlDatabase::Statement* SqlDatabase::Prepared(const SqlQuery& query) {
  if (query.Number() < lookupStatements_.size() && lookupStatements_[query.Number()])
    return lookupStatements_[query.Number()];
  // Asked first by its text, or not at all yet.
  Statement* statement = Prepared(query.Sql());
  if (statement) {
    if (query.Number() >= lookupStatements_.size()) lookupStatements_.resize(query.Number() + 1, nullptr);
    lookupStatements_[query.Number()] = statement;
  }
  return statement;
}

SqlDatabase::Statement* SqlDatabase::Prepare(const std::string& sql) {
  if (Statement* known = Prepared(sql)) {
    sqlite3_reset(known->handle.get());
    sqlite3_clear_bindings(known->handle.get());
    return known;
  }
  return PrepareNew(sql);
}

SqlDatabase::Statement* SqlDatabase::PrepareNew(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    Fail();
    sqlite3_finalize(statement);
    return nullptr;
  }
  if (!statement) {
    lastCode_ = SQLITE_MISUSE;
    lastError_ = "empty statement";
    return nullptr;
  }
  Statement& entry = statements_[sql];
  entry.handle.reset(statement);
  return &entry;
}

bool SqlDatabase::Bind(sqlite3_stmt* statement, const SqlParams& params) {
  if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(statement)) {
    lastCode_ = SQLITE_RANGE;
    lastError_ = "wrong number of parameters";
    return false;
  }
  for (size_t i = 0; i < params.size(); ++i) {
    const int at = static_cast<int>(i) + 1;
    const SqlValue& value = params[i];
    int rc = SQLITE_OK;
    if (value.IsNull()) {
      rc = sqlite3_bind_null(statement, at);
    } else if (value.IsInteger()) {
      rc = sqlite3_bind_int64(statement, at, value.AsInt());
    } else if (value.IsReal()) {
      rc = sqlite3_bind_double(statement, at, value.AsDouble());
    } else {
      // English words are plain ASCII, the same bytes in UTF-8: bound as they stand.
      const std::string& text = std::get<std::string>(value.Raw());
      const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
      const std::string utf8 = ascii ? std::string() : Cp1252ToUtf8(text);
      const std::string& bound = ascii ? text : utf8;
      rc = sqlite3_bind_text(statement, at, bound.data(), static_cast<int>(bound.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) {
      Fail("bind");
      return false;
    }
  }
  return true;
}

bool SqlDatabase::Execute(const std::string& sql, const SqlParams& params) {
  // Whatever Execute runs may change the file or begin a transaction of the caller's.
  ++processWrites;
  ReleaseReads();
  ForgetRows();
  lastError_.clear();
  lastCode_ = 0;
  Statement* prepared = Prepare(sql);
  if (!prepared || !Bind(prepared->handle.get(), params)) return false;
  sqlite3_stmt* statement = prepared->handle.get();
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  sqlite3_reset(statement);
  if (rc != SQLITE_DONE) {
    Fail();
    return false;
  }
  return true;
}

Recordset SqlDatabase::OpenRecordset(const std::string& sql, const SqlParams& params) {
  return ReadRows(sql, nullptr, params);
}

Recordset SqlDatabase::OpenRecordset(const SqlQuery& query, const SqlParams& params) {
  return ReadRows(query.Sql(), &query, params);
}

Recordset SqlDatabase::ReadRows(const std::string& sql, const SqlQuery* query, const SqlParams& params,
                                Remembered** where) {
  lastError_.clear();
  lastCode_ = 0;
  if (queryObserver_) queryObserver_(sql, params);
  const bool remember = holdReads_ && EnsureReadOpen();
  Statement* prepared = query ? Prepared(*query) : Prepared(sql);
  std::string key;
  if (remember) {
    // A statement asked before is prepared already; its remembered rows are found by parameters.
    key = ParamsKey(params);
    if (prepared) {
      const auto found = prepared->remembered.find(key);
      if (found != prepared->remembered.end()) {
        if (!where) return found->second.rows;
        *where = &found->second;
        return {};
      }
    }
  }
  Recordset result;
  if (prepared) {
    sqlite3_reset(prepared->handle.get());
    sqlite3_clear_bindings(prepared->handle.get());
  } else {
    prepared = PrepareNew(sql);
    if (prepared && query) Prepared(*query);  // found by its number from now on
  }
  if (!prepared || !Bind(prepared->handle.get(), params)) {
    result.error_ = lastError_;
    NoteReadFailure();
    return result;
  }
  sqlite3_stmt* statement = prepared->handle.get();
  Recordset::Data& data = result.OwnData();
  const int columns = sqlite3_column_count(statement);
  data.columns.reserve(static_cast<size_t>(columns));
  for (int c = 0; c < columns; ++c) data.columns.emplace_back(sqlite3_column_name(statement, c));
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    std::vector<SqlValue> row;
    row.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) row.push_back(ReadColumn(statement, c));
    data.rows.push_back(std::move(row));
  }
  sqlite3_reset(statement);
  if (!sqlite3_stmt_readonly(statement)) ++processWrites;
  if (rc != SQLITE_DONE) {
    Fail();
    NoteReadFailure();
    result.error_ = lastError_;
    data.rows.clear();
  } else if (remember && sqlite3_stmt_readonly(statement)) {
    if (rememberedCount_ >= kMaxRemembered) ForgetRows();
    const auto stored = prepared->remembered.emplace(std::move(key), Remembered{result, {}}).first;
    ++rememberedCount_;
    if (where) *where = &stored->second;
  }
  return result;
}

void SqlDatabase::HoldReads(bool hold) {
  if (!hold) {
    ReleaseReads();
    ForgetRows();
  }
  holdReads_ = hold;
}

void SqlDatabase::ReleaseReads() {
  releaseIfWritten_ = false;
  if (!readOpen_) return;
  readOpen_ = false;
  if (!Run("COMMIT")) ForgetRows();
}

void SqlDatabase::ReleaseReadsIfWritten() {
  if (readOpen_) releaseIfWritten_ = true;
}

bool SqlDatabase::EnsureReadOpen() {
  if (readOpen_ && releaseIfWritten_) {
    releaseIfWritten_ = false;
    if (processWrites != writesAtRead_) ReleaseReads();
  }
  if (readOpen_) return true;
  if (!db_ || !sqlite3_get_autocommit(db_)) return false;
  writesAtRead_ = processWrites;
  if (!Run("BEGIN")) return false;
  readOpen_ = true;
  const auto stamp = ChangeStamp();
  if (stamp != rememberedStamp_) {
    ForgetRows();
    rememberedStamp_ = stamp;
  }
  return true;
}

bool SqlDatabase::Run(const char* sql) {
  Statement* prepared = Prepare(sql);
  if (!prepared) return false;
  const int rc = sqlite3_step(prepared->handle.get());
  sqlite3_reset(prepared->handle.get());
  return rc == SQLITE_DONE;
}

std::pair<long long, long long> SqlDatabase::ChangeStamp() {
  long long version = -1;
  Statement* prepared = Prepare("PRAGMA data_version");
  sqlite3_stmt* statement = prepared ? prepared->handle.get() : nullptr;
  if (statement && sqlite3_step(statement) == SQLITE_ROW) version = sqlite3_column_int64(statement, 0);
  if (statement) sqlite3_reset(statement);
  return {version, sqlite3_total_changes64(db_)};
}

Recordset SqlDatabase::OpenTable(const std::string& table) {
  Recordset result = OpenRecordset("SELECT rowid, * FROM " + QuoteIdentifier(table) + " ORDER BY rowid");
  if (!result.Ok()) return result;
  // The rowid travels beside the rows, not as a field.
  Recordset::Data& data = result.OwnData();
  data.columns.erase(data.columns.begin());
  for (auto& row : data.rows) {
    result.rowids_.push_back(row.front().AsInt());
    row.erase(row.begin());
  }
  result.table_ = table;
  result.database_ = this;
  return result;
}

SqlValue SqlDatabase::Scalar(const std::string& sql, const SqlParams& params) {
  const Recordset rows = OpenRecordset(sql, params);
  if (rows.Eof() || rows.FieldCount() == 0) return SqlValue();
  return rows.Field(0);
}

SqlValue SqlDatabase::Scalar(const SqlQuery& query, const SqlParams& params) {
  const Recordset rows = OpenRecordset(query, params);
  if (rows.Eof() || rows.FieldCount() == 0) return SqlValue();
  return rows.Field(0);
}

// Savepoints nest, so a group of statements stays atomic inside a caller's own transaction. The
// outermost one is opened by BEGIN IMMEDIATE: a deferred transaction that reads before it writes
// cannot wait for another writer and would fail at once.
bool SqlDatabase::BeginTransaction() {
  ReleaseReads();
  const bool outer = db_ && sqlite3_get_autocommit(db_);
  if (outer && !Execute("BEGIN IMMEDIATE")) return false;
  if (!Execute("SAVEPOINT orunel_change")) {
    if (outer) RollbackKeepingError("ROLLBACK");
    return false;
  }
  transactionOwnsOuter_.push_back(outer);
  return true;
}
bool SqlDatabase::Commit() {
  if (transactionOwnsOuter_.empty()) return Execute("RELEASE orunel_change");
  const bool outer = transactionOwnsOuter_.back();
  if (Execute("RELEASE orunel_change") && (!outer || Execute("COMMIT"))) {
    transactionOwnsOuter_.pop_back();
    return true;
  }
  // Nothing half-written stays: the failed commit is undone, its reason kept.
  Rollback();
  return false;
}
void SqlDatabase::Rollback() {
  if (transactionOwnsOuter_.empty()) return;
  const bool outer = transactionOwnsOuter_.back();
  transactionOwnsOuter_.pop_back();
  if (outer) {
    RollbackKeepingError("ROLLBACK");
  } else {
    RollbackKeepingError("ROLLBACK TO orunel_change");
    RollbackKeepingError("RELEASE orunel_change");
  }
}
void SqlDatabase::RollbackKeepingError(const char* sql) {
  const std::string error = lastError_;
  const int code = lastCode_;
  // Not Execute: the reason the change failed is what the caller reports.
  if (db_ && !sqlite3_get_autocommit(db_)) Run(sql);
  ++processWrites;
  ForgetRows();
  lastError_ = error;
  lastCode_ = code;
}

long long SqlDatabase::LastInsertRowId() const {
  return sqlite3_last_insert_rowid(db_);
}
int SqlDatabase::Changes() const {
  return sqlite3_changes(db_);
}

// Table editing lives here because it needs the connection's statements.
bool Recordset::Update() {
  if (!database_ || editMode_ == EditMode::None) return false;
  const std::vector<std::string>& columns = Columns();
  std::string names;
  std::string marks;
  SqlParams params;
  for (size_t c = 0; c < columns.size(); ++c) {
    if (!buffer_[c]) continue;
    if (editMode_ == EditMode::Adding) {
      names += (names.empty() ? "" : ", ") + QuoteIdentifier(columns[c]);
      marks += marks.empty() ? "?" : ", ?";
    } else {
      names += (names.empty() ? "" : ", ") + QuoteIdentifier(columns[c]) + " = ?";
    }
    params.push_back(*buffer_[c]);
  }
  bool ok = true;
  const std::string table = QuoteIdentifier(table_);
  if (editMode_ == EditMode::Adding) {
    ok = names.empty()
             ? database_->Execute("INSERT INTO " + table + " DEFAULT VALUES")
             : database_->Execute("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", params);
    if (ok) {
      std::vector<SqlValue> row(columns.size());
      for (size_t c = 0; c < columns.size(); ++c)
        if (buffer_[c]) row[c] = *buffer_[c];
      std::vector<std::vector<SqlValue>>& rows = OwnData().rows;
      rows.push_back(std::move(row));
      rowids_.push_back(database_->LastInsertRowId());
      position_ = static_cast<long>(rows.size()) - 1;
    }
  } else if (!names.empty()) {
    params.push_back(rowids_[static_cast<size_t>(position_)]);
    ok = database_->Execute("UPDATE " + table + " SET " + names + " WHERE rowid = ?", params);
    if (ok) {
      std::vector<SqlValue>& row = OwnData().rows[static_cast<size_t>(position_)];
      for (size_t c = 0; c < row.size(); ++c)
        if (buffer_[c]) row[c] = *buffer_[c];
    }
  }
  if (!ok) error_ = database_->LastError();
  editMode_ = EditMode::None;
  buffer_.clear();
  return ok;
}

}  // namespace orunel
