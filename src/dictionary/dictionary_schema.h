#pragma once
// The tables of dict.dat and verbvis.mdb, with their column orders (readers use positions too).
#include <string>
#include <vector>

namespace orunel {

class SqlDatabase;

enum class ColumnType { Text, Integer, Number };

// Field positions of a row of word, ambigue and user, whose column order readers rely on.
inline constexpr int kEwordField = 0;
inline constexpr int kTwordField = 1;
inline constexpr int kVidField = 2;
inline constexpr int kNidField = 3;
inline constexpr int kEvidField = 4;
inline constexpr int kPidField = 5;
inline constexpr int kOidField = 6;
inline constexpr int kTenseField = 7;
inline constexpr int kAltwordField = 8;
inline constexpr int kWordidField = 9;  // tsno in ambigue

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
