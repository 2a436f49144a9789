// Every Tamil cell of the shipped dictionary is one the program reads: no row of it is refused for
// its length or its bytes.
#include "dictionary/tamil_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_schema.h"
#include "dictionary_compiler.h"
#include "shipped_dictionary.h"

namespace orunel::testing {
namespace {

using ShippedTamilCells = ShippedDictionaryTest;

TEST_F(ShippedTamilCells, EveryTamilCellIsAMeaningThePaneCanShow) {
  size_t cells = 0;
  std::vector<std::string> refused;
  for (const TableSpec& table : DictionaryTables())
    for (const ColumnSpec& column : table.columns) {
      if (!IsTamilColumn(table.name, column.name)) continue;
      Recordset rows = db().OpenRecordset("SELECT rowid, \"" + column.name + "\" FROM \"" + table.name +
                                          "\" WHERE \"" + column.name + "\" IS NOT NULL");
      ASSERT_TRUE(rows.Ok()) << table.name << "." << column.name;
      for (; !rows.Eof(); rows.MoveNext()) {
        ++cells;
        if (const std::string problem = TamilCellProblem(rows.Field(1).AsText()); !problem.empty())
          refused.push_back(table.name + " row " + rows.Field(0).AsText() + ": " + problem);
      }
    }
  EXPECT_GT(cells, 10000u) << "the cells this guards";
  EXPECT_EQ(refused, std::vector<std::string>{});
}

}  // namespace
}  // namespace orunel::testing
