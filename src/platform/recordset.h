#pragma once
// A result set read from a query: BOF/EOF, moving by row, fields by position or by name.
// A recordset opened on a table can also add and edit rows.
#include <optional>
#include <string>
#include <vector>

#include "platform/sql_value.h"

namespace orunel {

class SqlDatabase;

class Recordset {
 public:
  Recordset() = default;

  // False when the query failed; the recordset is then empty (BOF and EOF).
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  bool Bof() const { return rows_.empty() || position_ < 0; }
  bool Eof() const { return rows_.empty() || position_ >= static_cast<long>(rows_.size()); }
  size_t RecordCount() const { return rows_.size(); }

  void MoveFirst() { position_ = 0; }
  void MoveLast() { position_ = static_cast<long>(rows_.size()) - 1; }
  void MoveNext();
  void MovePrevious();

  int FieldCount() const { return static_cast<int>(columns_.size()); }
  const std::string& FieldName(int index) const { return columns_.at(static_cast<size_t>(index)); }
  // Field of the current row; Null when there is no current row or no such field.
  SqlValue Field(int index) const;
  SqlValue Field(const std::string& name) const;
  // Position of a field by name, compared without regard to case.
  std::optional<int> FieldIndex(const std::string& name) const;

  // Table recordsets only: start a new row or edit the current one, set fields, then Update.
  bool AddNew();
  bool Edit();
  bool SetField(const std::string& name, SqlValue value);
  bool Update();

 private:
  friend class SqlDatabase;
  enum class EditMode { None, Adding, Editing };

  std::vector<std::string> columns_;
  std::vector<std::vector<SqlValue>> rows_;
  std::vector<long long> rowids_;
  long position_ = 0;
  std::string error_;
  std::string table_;
  SqlDatabase* database_ = nullptr;
  EditMode editMode_ = EditMode::None;
  std::vector<std::optional<SqlValue>> buffer_;
};

}  // namespace orunel
