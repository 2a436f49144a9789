#include "dictionary/word_lookups.h"

#include "dictionary/lookup_support.h"

namespace orunel {
namespace {

using lookup_support::Connection;
using lookup_support::Count;

// The columns read into a WordRow: word and user end in wordid, ambigue in tsno. Rows are read by
// these positions.
constexpr const char* kWordColumns = "eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid";
constexpr const char* kAmbigueColumns = "eword, tword, vid, nid, evid, pid, oid, tense, altword, tsno";
enum Column { kEword, kTword, kVid, kNid, kEvid, kPid, kOid, kTense, kAltword, kLast, kColumnCount };

std::optional<std::string> OptionalText(const SqlValue& value) {
  if (value.IsNull()) return std::nullopt;
  return value.AsText();
}

std::optional<int> OptionalInt(const SqlValue& value) {
  if (value.IsNull()) return std::nullopt;
  return static_cast<int>(value.AsInt());
}

WordRow ReadWordRow(const Recordset& rows, LookupTable table) {
  WordRow row;
  row.eword = OptionalText(rows.Field(kEword));
  row.tword = OptionalText(rows.Field(kTword));
  row.vid = OptionalInt(rows.Field(kVid));
  row.nid = OptionalInt(rows.Field(kNid));
  row.evid = OptionalInt(rows.Field(kEvid));
  row.pid = OptionalInt(rows.Field(kPid));
  row.oid = OptionalInt(rows.Field(kOid));
  row.tense = OptionalInt(rows.Field(kTense));
  row.altword = OptionalText(rows.Field(kAltword));
  if (table == LookupTable::Ambigue) {
    row.tsno = OptionalInt(rows.Field(kLast));
  } else {
    row.wordid = rows.Field(kLast);
  }
  return row;
}

std::vector<WordRow> ReadWordRows(Dictionary& dictionary, LookupTable table, const std::string& sql,
                                  const SqlParams& params) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return {};
  std::vector<WordRow> found;
  Recordset rows = db->OpenRecordset(sql, params);
  if (rows.FieldCount() != kColumnCount) return found;
  found.reserve(rows.RecordCount());
  for (; !rows.Eof(); rows.MoveNext()) found.push_back(ReadWordRow(rows, table));
  return found;
}

std::optional<WordRow> ReadFirstWordRow(Dictionary& dictionary, LookupTable table, const std::string& sql,
                                        const SqlParams& params) {
  std::vector<WordRow> rows = ReadWordRows(dictionary, table, sql, params);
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

// The rows of a table that meet the condition, in stored order; "the first row" reads that row
// only. Each text is the same for every word, so the connection's statement cache serves every
// lookup.
std::string RowsSql(LookupTable table, const std::string& condition, bool firstOnly = false) {
  const char* columns = table == LookupTable::Ambigue ? kAmbigueColumns : kWordColumns;
  return std::string("SELECT ") + columns + " FROM " + TableName(table) + " WHERE " + condition +
         " ORDER BY rowid" + (firstOnly ? " LIMIT 1" : "");
}

// The texts of the lookups by eword or altword, made once: they are asked for every word.
const std::string& ByColumnSql(LookupTable table, LookupColumn column, bool firstOnly) {
  static const auto texts = [] {
    std::vector<std::string> made;
    for (const LookupTable t : {LookupTable::Word, LookupTable::Ambigue, LookupTable::User})
      for (const char* condition : {"eword = ?", "altword = ?"})
        for (const bool first : {false, true}) made.push_back(RowsSql(t, condition, first));
    return made;
  }();
  return texts[static_cast<size_t>(table) * 4 + static_cast<size_t>(column) * 2 + (firstOnly ? 1 : 0)];
}

}  // namespace

std::vector<WordRow> WordRows(Dictionary& dictionary, LookupTable table, LookupColumn column,
                              const std::string& word) {
  return ReadWordRows(dictionary, table, ByColumnSql(table, column, false), {word});
}

std::optional<WordRow> FirstWordRow(Dictionary& dictionary, LookupTable table, LookupColumn column,
                                    const std::string& word) {
  return ReadFirstWordRow(dictionary, table, ByColumnSql(table, column, true), {word});
}

WordSearch FindWordRow(Dictionary& dictionary, const std::string& word) {
  if (auto row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, word)) return {row, false};
  if (auto row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Altword, word)) return {row, true};
  return {FirstWordRow(dictionary, LookupTable::User, LookupColumn::Eword, word), false};
}

std::optional<WordRow> FirstPresentParticipleRow(Dictionary& dictionary, const SqlValue& wordid) {
  static const std::string sql = RowsSql(LookupTable::Word, "wordid = ? AND vid = 2 AND tense = 3", true);
  return ReadFirstWordRow(dictionary, LookupTable::Word, sql, {wordid});
}

int CountWordRows(Dictionary& dictionary, const std::string& eword) {
  return Count(dictionary, "SELECT count(*) FROM word WHERE eword = ?", {eword});
}

std::vector<WordRow> AmbigueRows(Dictionary& dictionary, const std::string& word) {
  static const std::string sql = RowsSql(LookupTable::Ambigue, "eword = ? OR altword = ?");
  return ReadWordRows(dictionary, LookupTable::Ambigue, sql, {word, word});
}

std::optional<WordRow> FirstAmbigueRow(Dictionary& dictionary, const std::string& word,
                                       std::optional<int> tsno) {
  static const std::string anySense = RowsSql(LookupTable::Ambigue, "eword = ? OR altword = ?", true);
  static const std::string sense =
      RowsSql(LookupTable::Ambigue, "(eword = ? OR altword = ?) AND tsno = ?", true);
  if (!tsno) return ReadFirstWordRow(dictionary, LookupTable::Ambigue, anySense, {word, word});
  return ReadFirstWordRow(dictionary, LookupTable::Ambigue, sense, {word, word, *tsno});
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
