#pragma once
// The attribute table of clause analysis: one column of eight text cells per word position.
// Numbers are kept as decimal text and compared as numbers.
#include <array>
#include <string>
#include <vector>

namespace orunel {

enum AttributeRow : int {
  kWordRow = 0,
  kVidRow = 1,
  kNidRow = 2,
  kEvidRow = 3,
  kPidRow = 4,
  kOidRow = 5,
  kUnusedRow = 6,  // never filled
  kTenseRow = 7,
};
inline constexpr int kAttributeRows = 8;

// The eight cells of one word position.
using AttributeColumn = std::array<std::string, kAttributeRows>;

// A cell that holds no number (empty, or a position outside the table) reads as 0.
int CellNumber(const std::string& cell);

class AttributeTable {
 public:
  AttributeTable() = default;
  explicit AttributeTable(int positions) { Resize(positions); }

  // Positions 0 to positions - 1, all cells empty.
  void Reset(int positions);
  void Resize(int positions);
  int Count() const { return static_cast<int>(columns_.size()); }
  int LastIndex() const { return Count() - 1; }
  bool Has(int position) const { return position >= 0 && position < Count(); }

  // Reading outside the table gives the empty text or 0; writing outside it does nothing.
  const std::string& Text(int position, int row) const;
  int Number(int position, int row) const { return CellNumber(Text(position, row)); }
  const std::string& Word(int position) const { return Text(position, kWordRow); }
  void Set(int position, int row, std::string value);
  void SetNumber(int position, int row, int value) { Set(position, row, std::to_string(value)); }

  // The whole column of one position; an empty column outside the table.
  AttributeColumn Column(int position) const;
  void SetColumn(int position, const AttributeColumn& column);
  // The cell itself, for callers that write a value back through it; nullptr outside the table.
  std::string* CellPointer(int position, int row);
  void SwapPositions(int a, int b);

 private:
  std::vector<AttributeColumn> columns_;
};

}  // namespace orunel
