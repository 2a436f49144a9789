#pragma once
// The attribute table of clause analysis: one column of eight text cells per word position.
// Numbers are kept as decimal text and compared as numbers.
#include <string>

#include "engine/clause/text_cell_table.h"

namespace orunel {

// The cells of a looked-up word: the dictionary row's columns. Clause analysis keeps the first
// eight; the sentence translator's lookup table (word_attributes.h) keeps all ten.
enum AttributeCell : int {
  kAttrWord = 0,
  kAttrVid = 1,
  kAttrNid = 2,
  kAttrEvid = 3,
  kAttrPid = 4,
  kAttrOid = 5,
  kAttrNoMeaning = 6,  // never filled in clause analysis, never read in the lookup table
  kAttrTense = 7,
  kAttrByAltword = 8,  // lookup table only: "1" when the word was found through altword
  kAttrWordid = 9,     // lookup table only
};
inline constexpr int kAttributeRows = kAttrByAltword;

// The eight cells of one word position.
using AttributeColumn = TextCellTable<kAttributeRows>::Entry;

// One entry per word position; the fields are the first eight cells above.
class AttributeTable : public TextCellTable<kAttributeRows> {
 public:
  AttributeTable() = default;
  explicit AttributeTable(int positions) { Resize(positions); }

  const std::string& Word(int position) const { return Text(position, kAttrWord); }
  // The whole column of one position; an empty column outside the table.
  AttributeColumn Column(int position) const { return Get(position); }
  void SetColumn(int position, const AttributeColumn& column) { Put(position, column); }
  void SwapPositions(int a, int b) { Swap(a, b); }
};

}  // namespace orunel
