// A code cell read as a number: the short cells the rules read most (empty, one digit, a few
// digits) take a quicker way than the rest, and every cell reads the same either way.
#include "engine/clause/text_cell_table.h"

#include <gtest/gtest.h>

#include <string>

namespace orunel {
namespace {

TEST(CellNumber, EveryCellReadsAsItsLeadingNumberOrZero) {
  struct Case {
    const char* cell;
    int number;
  };
  const Case cases[] = {
      {"", 0},
      {"0", 0},
      {"7", 7},
      {"12", 12},
      {"123456789", 123456789},
      {"5abc", 5},
      {"12 ", 12},
      {" 5", 5},
      {"  ", 0},
      {"+3", 3},
      {"-2", -2},
      {"abc", 0},
      {"-", 0},
      {"2147483647", 2147483647},
      {"99999999999", 0},  // more than an int holds
  };
  for (const Case& c : cases) EXPECT_EQ(CellNumber(c.cell), c.number) << '"' << c.cell << '"';
}

TEST(CellNumber, ACellOutsideTheTableReadsAsZero) {
  TextCellTable<2> table;
  table.Reset(1);
  table.Set(0, 1, "4");
  EXPECT_EQ(table.Number(0, 1), 4);
  EXPECT_EQ(table.Number(0, 0), 0);
  EXPECT_EQ(table.Number(1, 1), 0);
  EXPECT_EQ(table.Number(0, 2), 0);
}

}  // namespace
}  // namespace orunel
