/*
 * Rows and columns sit in one shared Data, so copies share them until one of them calls OwnData.
 * position_ runs from -1 (BOF) to the row count (EOF). Field returns a reference into the rows, or
 * a static null for any position or index out of range. AddNew and Edit size an edit buffer, one
 * slot per column, that SetField fills.
 */
#include "platform/recordset.h"

#include <strings.h>

namespace orunel {
namespace {

const SqlValue kNull;

}  // namespace

const Recordset::Data Recordset::kNoData;

// Creates Data when there is none, and copies it when a copy shares it, so an edit never reaches
// another recordset.
Recordset::Data& Recordset::OwnData() {
  if (!data_) {
    data_ = std::make_shared<Data>();
  } else if (data_.use_count() > 1) {
    data_ = std::make_shared<Data>(*data_);
  }
  return *data_;
}

void Recordset::MoveNext() {
  // Stops at the row count (EOF); MovePrevious stops at -1 (BOF).
  if (position_ < static_cast<long>(Rows().size())) ++position_;
}

void Recordset::MovePrevious() {
  if (position_ >= 0) --position_;
}

std::optional<int> Recordset::FieldIndex(const std::string& name) const {
  const auto& columns = Columns();
  for (size_t c = 0; c < columns.size(); ++c)
    if (strcasecmp(columns[c].c_str(), name.c_str()) == 0) return static_cast<int>(c);
  return std::nullopt;
}

const SqlValue& Recordset::Field(int index) const {
  // kNull is static, so the returned reference stays valid in every case.
  if (Bof() || Eof() || index < 0 || index >= FieldCount()) return kNull;
  return Rows()[static_cast<size_t>(position_)][static_cast<size_t>(index)];
}

const SqlValue& Recordset::Field(const std::string& name) const {
  const auto index = FieldIndex(name);
  return index ? Field(*index) : kNull;
}

bool Recordset::AddNew() {
  if (!database_) return false;
  editMode_ = EditMode::Adding;
  // nullopt marks a field not set since AddNew or Edit.
  buffer_.assign(Columns().size(), std::nullopt);
  return true;
}

bool Recordset::Edit() {
  if (!database_ || Bof() || Eof()) return false;
  editMode_ = EditMode::Editing;
  buffer_.assign(Columns().size(), std::nullopt);
  return true;
}

bool Recordset::SetField(const std::string& name, SqlValue value) {
  const auto index = FieldIndex(name);
  if (editMode_ == EditMode::None || !index) return false;
  buffer_[static_cast<size_t>(*index)] = std::move(value);
  return true;
}

}  // namespace orunel
