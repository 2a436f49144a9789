#pragma once
// The attribute table of clause analysis: one column of eight text cells per word position.
// Numbers are kept as decimal text and compared as numbers.
#include <string>

#include "engine/clause/text_cell_table.h"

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
using AttributeColumn = TextCellTable<kAttributeRows>::Entry;

// One entry per word position; the fields are the rows above.
class AttributeTable : public TextCellTable<kAttributeRows> {
 public:
  AttributeTable() = default;
  explicit AttributeTable(int positions) { Resize(positions); }

  const std::string& Word(int position) const { return Text(position, kWordRow); }
  // The whole column of one position; an empty column outside the table.
  AttributeColumn Column(int position) const { return Get(position); }
  void SetColumn(int position, const AttributeColumn& column) { Put(position, column); }
  void SwapPositions(int a, int b) { Swap(a, b); }
};

}  // namespace orunel
