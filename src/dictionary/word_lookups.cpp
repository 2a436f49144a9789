#include "dictionary/word_lookups.h"

#include "dictionary/lookup_support.h"

namespace orunel {
namespace {

using lookup_support::Connection;
using lookup_support::Count;

// The columns read into a WordRow: word and user end in wordid, ambigue in tsno.
constexpr const char* kWordColumns = "eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid";
constexpr const char* kAmbigueColumns = "eword, tword, vid, nid, evid, pid, oid, tense, altword, tsno";

std::optional<std::string> OptionalText(const SqlValue& value) {
  if (value.IsNull()) return std::nullopt;
  return value.AsText();
}

std::optional<int> OptionalInt(const SqlValue& value) {
  if (value.IsNull()) return std::nullopt;
  return static_cast<int>(value.AsInt());
}

WordRow ReadWordRow(const Recordset& rows) {
  WordRow row;
  row.eword = OptionalText(rows.Field("eword"));
  row.tword = OptionalText(rows.Field("tword"));
  row.vid = OptionalInt(rows.Field("vid"));
  row.nid = OptionalInt(rows.Field("nid"));
  row.evid = OptionalInt(rows.Field("evid"));
  row.pid = OptionalInt(rows.Field("pid"));
  row.oid = OptionalInt(rows.Field("oid"));
  row.tense = OptionalInt(rows.Field("tense"));
  row.altword = OptionalText(rows.Field("altword"));
  row.wordid = rows.Field("wordid");  // Null where the query has no such column
  row.tsno = OptionalInt(rows.Field("tsno"));
  return row;
}

std::vector<WordRow> ReadWordRows(Dictionary& dictionary, const std::string& sql, const SqlParams& params) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return {};
  std::vector<WordRow> found;
  for (Recordset rows = db->OpenRecordset(sql, params); !rows.Eof(); rows.MoveNext())
    found.push_back(ReadWordRow(rows));
  return found;
}

// The query of "the first row" reads that row only.
std::optional<WordRow> ReadFirstWordRow(Dictionary& dictionary, const std::string& sql,
                                        const SqlParams& params) {
  std::vector<WordRow> rows = ReadWordRows(dictionary, sql + " LIMIT 1", params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

const char* TableName(LookupTable table) {
  switch (table) {
    case LookupTable::Word:
      return "word";
    case LookupTable::Ambigue:
      return "ambigue";
    case LookupTable::User:
      return "user";
  }
  return "word";
}

// The rows of a table that meet the condition, in stored order. Each text is the same for every
// word, so the connection's statement cache serves every lookup.
std::string RowsSql(LookupTable table, const std::string& condition) {
  const char* columns = table == LookupTable::Ambigue ? kAmbigueColumns : kWordColumns;
  return std::string("SELECT ") + columns + " FROM " + TableName(table) + " WHERE " + condition +
         " ORDER BY rowid";
}

std::string ByColumnSql(LookupTable table, LookupColumn column) {
  return RowsSql(table, column == LookupColumn::Eword ? "eword = ?" : "altword = ?");
}

}  // namespace

std::vector<WordRow> WordRows(Dictionary& dictionary, LookupTable table, LookupColumn column,
                              const std::string& word) {
  return ReadWordRows(dictionary, ByColumnSql(table, column), {word});
}

std::optional<WordRow> FirstWordRow(Dictionary& dictionary, LookupTable table, LookupColumn column,
                                    const std::string& word) {
  return ReadFirstWordRow(dictionary, ByColumnSql(table, column), {word});
}

WordSearch FindWordRow(Dictionary& dictionary, const std::string& word) {
  if (auto row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, word)) return {row, false};
  if (auto row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Altword, word)) return {row, true};
  return {FirstWordRow(dictionary, LookupTable::User, LookupColumn::Eword, word), false};
}

std::optional<WordRow> FirstPresentParticipleRow(Dictionary& dictionary, const SqlValue& wordid) {
  return ReadFirstWordRow(dictionary, RowsSql(LookupTable::Word, "wordid = ? AND vid = 2 AND tense = 3"),
                          {wordid});
}

int CountWordRows(Dictionary& dictionary, const std::string& eword) {
  return Count(dictionary, "SELECT count(*) FROM word WHERE eword = ?", {eword});
}

std::vector<WordRow> AmbigueRows(Dictionary& dictionary, const std::string& word) {
  return ReadWordRows(dictionary, RowsSql(LookupTable::Ambigue, "eword = ? OR altword = ?"), {word, word});
}

std::optional<WordRow> FirstAmbigueRow(Dictionary& dictionary, const std::string& word,
                                       std::optional<int> tsno) {
  if (!tsno)
    return ReadFirstWordRow(dictionary, RowsSql(LookupTable::Ambigue, "eword = ? OR altword = ?"),
                            {word, word});
  return ReadFirstWordRow(dictionary,
                          RowsSql(LookupTable::Ambigue, "(eword = ? OR altword = ?) AND tsno = ?"),
                          {word, word, *tsno});
}

int CountAmbigueRows(Dictionary& dictionary, const std::string& word) {
  return Count(dictionary, "SELECT count(*) FROM ambigue WHERE eword = ? OR altword = ?", {word, word});
}

int CountAmbigueRows(Dictionary& dictionary, const std::string& word, int tsno) {
  return Count(dictionary, "SELECT count(*) FROM ambigue WHERE (eword = ? OR altword = ?) AND tsno = ?",
               {word, word, tsno});
}

int CountAmbigueByEword(Dictionary& dictionary, const std::string& eword) {
  return Count(dictionary, "SELECT count(*) FROM ambigue WHERE eword = ?", {eword});
}

int CountAmbigueByEwordWithOid(Dictionary& dictionary, const std::string& eword) {
  return Count(dictionary, "SELECT count(*) FROM ambigue WHERE oid <> 0 AND eword = ?", {eword});
}

bool HasChoiceMeaning(Dictionary& dictionary, LookupColumn column, const std::string& word) {
  const char* sql = column == LookupColumn::Eword
                        ? "SELECT count(*) FROM ambigue WHERE eword = ? AND vid < 1 AND tsno = -1"
                        : "SELECT count(*) FROM ambigue WHERE altword = ? AND vid < 1 AND tsno = -1";
  return Count(dictionary, sql, {word}) > 0;
}

}  // namespace orunel
