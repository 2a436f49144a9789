#pragma once
// A result set read from a query: BOF/EOF, moving by row, fields by position or by name.
// A recordset opened on a table can also add and edit rows. Copies share their rows (a remembered
// query hands out the same rows each time); a recordset that edits its rows takes its own first.
#include <memory>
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

  bool Bof() const { return Rows().empty() || position_ < 0; }
  bool Eof() const { return Rows().empty() || position_ >= static_cast<long>(Rows().size()); }
  size_t RecordCount() const { return Rows().size(); }

  void MoveFirst() { position_ = 0; }
  void MoveLast() { position_ = static_cast<long>(Rows().size()) - 1; }
  void MoveNext();
  void MovePrevious();

  int FieldCount() const { return static_cast<int>(Columns().size()); }
  const std::string& FieldName(int index) const { return Columns().at(static_cast<size_t>(index)); }
  // Field of the current row; Null when there is no current row or no such field. The value lives
  // as long as the rows do (this recordset or a copy of it).
  const SqlValue& Field(int index) const;
  const SqlValue& Field(const std::string& name) const;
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
  struct Data {
    std::vector<std::string> columns;
    std::vector<std::vector<SqlValue>> rows;
  };

  const std::vector<std::string>& Columns() const { return data_ ? data_->columns : kNoData.columns; }
  const std::vector<std::vector<SqlValue>>& Rows() const { return data_ ? data_->rows : kNoData.rows; }
  // The rows to change: this recordset's own, copied first when a copy shares them.
  Data& OwnData();

  static const Data kNoData;
  std::shared_ptr<Data> data_;
  std::vector<long long> rowids_;
  long position_ = 0;
  std::string error_;
  std::string table_;
  SqlDatabase* database_ = nullptr;
  EditMode editMode_ = EditMode::None;
  std::vector<std::optional<SqlValue>> buffer_;
};

}  // namespace orunel
