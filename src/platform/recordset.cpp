#include "platform/recordset.h"

#include <strings.h>

namespace orunel {

void Recordset::MoveNext() {
  if (position_ < static_cast<long>(rows_.size())) ++position_;
}

void Recordset::MovePrevious() {
  if (position_ >= 0) --position_;
}

std::optional<int> Recordset::FieldIndex(const std::string& name) const {
  for (size_t c = 0; c < columns_.size(); ++c)
    if (strcasecmp(columns_[c].c_str(), name.c_str()) == 0) return static_cast<int>(c);
  return std::nullopt;
}

SqlValue Recordset::Field(int index) const {
  if (Bof() || Eof() || index < 0 || index >= FieldCount()) return SqlValue();
  return rows_[static_cast<size_t>(position_)][static_cast<size_t>(index)];
}

SqlValue Recordset::Field(const std::string& name) const {
  const auto index = FieldIndex(name);
  return index ? Field(*index) : SqlValue();
}

bool Recordset::AddNew() {
  if (!database_) return false;
  editMode_ = EditMode::Adding;
  buffer_.assign(columns_.size(), std::nullopt);
  return true;
}

bool Recordset::Edit() {
  if (!database_ || Bof() || Eof()) return false;
  editMode_ = EditMode::Editing;
  buffer_.assign(columns_.size(), std::nullopt);
  return true;
}

bool Recordset::SetField(const std::string& name, SqlValue value) {
  const auto index = FieldIndex(name);
  if (editMode_ == EditMode::None || !index) return false;
  buffer_[static_cast<size_t>(*index)] = std::move(value);
  return true;
}

}  // namespace orunel
