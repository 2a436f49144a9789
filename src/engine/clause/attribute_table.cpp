/*
 * Implements the attribute table's cell access on top of TextCellTable's columns. A position
 * outside the table or a row outside 0 to kAttributeRows - 1 reads as an empty string or an empty
 * column, and any write to it is dropped.
 */
#include "engine/clause/attribute_table.h"

#include <charconv>
#include <utility>

namespace orunel {
namespace {
// Out-of-range reads return a reference to this, so it has to outlive every call.
const std::string kEmpty;
}

// Skips leading blanks and one '+', then reads an integer from the front: "  +12x" gives 12, and
// "-5" gives -5. A blank, empty or non-numeric cell gives 0, and so does a value too large for
// int.
int CellNumber(const std::string& cell) {
  size_t first = cell.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  int value = 0;
  const char* begin = cell.data() + first;
  if (*begin == '+') ++begin;
  const auto result = std::from_chars(begin, cell.data() + cell.size(), value);
  return result.ec == std::errc() ? value : 0;
}

void AttributeTable::Reset(int positions) {
  // Clearing first means every column comes back empty instead of keeping its old cells.
  columns_.clear();
  Resize(positions);
}

void AttributeTable::Resize(int positions) {
  // A zero or negative count leaves the table with no positions.
  columns_.resize(positions > 0 ? static_cast<size_t>(positions) : 0);
}

const std::string& AttributeTable::Text(int position, int row) const {
  if (!Has(position) || row < 0 || row >= kAttributeRows) return kEmpty;
  return columns_[static_cast<size_t>(position)][static_cast<size_t>(row)];
}

void AttributeTable::Set(int position, int row, std::string value) {
  if (std::string* cell = CellPointer(position, row)) *cell = std::move(value);
}

AttributeColumn AttributeTable::Column(int position) const {
  return Has(position) ? columns_[static_cast<size_t>(position)] : AttributeColumn{};
}

void AttributeTable::SetColumn(int position, const AttributeColumn& column) {
  if (Has(position)) columns_[static_cast<size_t>(position)] = column;
}

std::string* AttributeTable::CellPointer(int position, int row) {
  if (!Has(position) || row < 0 || row >= kAttributeRows) return nullptr;
  return &columns_[static_cast<size_t>(position)][static_cast<size_t>(row)];
}

void AttributeTable::SwapPositions(int a, int b) {
  // Nothing changes unless both positions exist.
  if (Has(a) && Has(b)) std::swap(columns_[static_cast<size_t>(a)], columns_[static_cast<size_t>(b)]);
}

}  // namespace orunel
