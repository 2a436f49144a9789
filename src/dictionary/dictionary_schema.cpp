#include "dictionary/dictionary_schema.h"

#include "platform/sql_database.h"

namespace orunel {
namespace {

ColumnSpec Text(std::string name, bool indexed = false) {
  return {std::move(name), ColumnType::Text, false, indexed};
}
ColumnSpec English(std::string name) {
  return {std::move(name), ColumnType::Text, true, true};
}
ColumnSpec Int(std::string name, bool indexed = false) {
  return {std::move(name), ColumnType::Integer, false, indexed};
}
ColumnSpec Number(std::string name) {
  return {std::move(name), ColumnType::Number, false, true};
}

std::vector<ColumnSpec> WordColumns(ColumnSpec last) {
  return {English("eword"), Text("tword"),    Int("vid", true), Int("nid"),         Int("evid"),
          Int("pid"),       Int("oid", true), Int("tense"),     English("altword"), std::move(last)};
}

}  // namespace

const std::vector<TableSpec>& DictionaryTables() {
  static const std::vector<TableSpec> tables{
      {"word", WordColumns(Number("wordid"))},
      {"ambigue", WordColumns(Int("tsno", true))},
      {"user", WordColumns(Number("wordid"))},
      // frame: the case frame of the verb's subject and object (see data/dictionary/wordids.md).
      {"verb",
       {Number("Wordid"), Text("tword"), Int("NoOfformat"), Int("Intrans"), Int("trans"), Text("frame")}},
      {"verbold",
       {English("eword"), Text("one"), Text("two"), Text("three"), Text("four"), Text("five"), Text("inf"),
        Number("Wordid")}},
      {"resverb", {Number("wordid")}},
      {"natverb", {Number("wordid")}},
      {"phrase", {English("eword"), {"prepid", ColumnType::Text, true, true}}},
      {"appint", {English("eword"), Text("tword")}},
      {"prewithtam", {English("ephrase"), Text("tphrase"), {"prepid", ColumnType::Text, true, true}}},
      {"verbnew",
       {English("present"), English("past"), English("pastparticiple"), English("presentparticiple"),
        Text("tword"), Number("wordid")}},
      // Verbs to examine again: a copy of verb rows.
      {"compverb", {Number("Wordid"), Text("tword"), Int("NoOfformat"), Int("Intrans"), Int("trans")}},
      // The engine's lexicon (dictionary/lexicon.h), tables of their own after the tables above.
      // wordclass: the closed word classes, one row per word and class; joins: how a connector joins
      // two clauses.
      {"wordclass",
       {English("eword"), Text("class"), Text("tense"), Int("person"), Text("number"), Int("rational"),
        Text("object"), Text("possessive"), Text("pronoun"), Text("joins")}},
      // verbtrait: what a verb of the shipped dictionary implies, by its word id.
      {"verbtrait",
       {Number("Wordid"), Text("verb"), Int("stative"), Text("with"), Text("implied"), Text("intransitive"),
        Text("complement")}},
      // prepending: the ending a preposition gives the noun before it, by the class of that noun.
      {"prepending",
       {English("eword"), Text("ending"), Text("person"), Text("living"), Text("thing"), Text("instrument"),
        Text("follows"), Int("replaces")}},
      // adjframe: how an adjective after "be" and the words after it stand in Tamil.
      {"adjframe",
       {English("eword"), Text("preposition"), Text("frame"), Text("sense"), Text("present"), Text("past"),
        Text("negative"), Text("pastnegative"), Text("reading")}},
      // framepredicate: the fixed predicate of a case frame by tense, polarity and the thing had.
      {"framepredicate",
       {Text("frame"), Text("tense"), Int("negated"), Text("thing"), Text("statement"), Text("question")}},
  };
  return tables;
}

const TableSpec& VerballTable() {
  static const TableSpec table{"verball",
                               {Number("id"), English("present"), English("past"), English("pastparticiple"),
                                English("presentparticiple"), English("thirdperson"), Text("tword")}};
  return table;
}

const TableSpec* FindDictionaryTable(const std::string& name) {
  for (const auto& table : DictionaryTables())
    if (table.name == name) return &table;
  return nullptr;
}

std::string CreateTableSql(const TableSpec& table) {
  std::string sql = "CREATE TABLE \"" + table.name + "\" (";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    const ColumnSpec& column = table.columns[i];
    sql += (i ? ", " : "") + column.name;
    switch (column.type) {
      case ColumnType::Text:
        sql += " TEXT";
        break;
      case ColumnType::Integer:
        sql += " INTEGER";
        break;
      case ColumnType::Number:
        sql += " NUMERIC";
        break;
    }
    if (column.noCase) sql += " COLLATE NOCASE";
  }
  return sql + ")";
}

std::vector<std::string> CreateIndexSql(const TableSpec& table) {
  std::vector<std::string> statements;
  for (const auto& column : table.columns)
    if (column.indexed)
      statements.push_back("CREATE INDEX \"" + table.name + "_" + column.name + "\" ON \"" + table.name +
                           "\" (" + column.name + ")");
  return statements;
}

bool CreateTables(SqlDatabase& db, const std::vector<TableSpec>& tables) {
  for (const auto& table : tables) {
    if (!db.Execute(CreateTableSql(table))) return false;
    for (const auto& statement : CreateIndexSql(table))
      if (!db.Execute(statement)) return false;
  }
  return true;
}

}  // namespace orunel
