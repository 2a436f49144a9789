#pragma once
// The tables of dict.dat and verbvis.mdb, with their column orders (readers use positions too).
#include <string>
#include <vector>

namespace orunel {

class SqlDatabase;

enum class ColumnType { Text, Integer, Number };

struct ColumnSpec {
  std::string name;
  ColumnType type;
  bool noCase = false;   // English text compared without regard to case
  bool indexed = false;  // a column lookups filter on
};

struct TableSpec {
  std::string name;
  std::vector<ColumnSpec> columns;
};

// The tables of dict.dat, in a fixed order.
const std::vector<TableSpec>& DictionaryTables();
// The one table of the side database verbvis.mdb.
const TableSpec& VerballTable();
const TableSpec* FindDictionaryTable(const std::string& name);

std::string CreateTableSql(const TableSpec& table);
std::vector<std::string> CreateIndexSql(const TableSpec& table);
// Creates the tables and their indexes in an empty database; false when a statement fails.
bool CreateTables(SqlDatabase& db, const std::vector<TableSpec>& tables);

}  // namespace orunel
