#include "dictionary/word_lookups.h"

#include <memory>
#include <utility>

#include "dictionary/lookup_support.h"
#include "dictionary/phrase_save.h"
#include "dictionary/tamil_cells.h"
#include "dictionary/word_codes.h"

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

// An idiom the phrase form saved: its generated id's row carries the form's mark of a preposition,
// idiom or phrase (pid 1) and the adverb's oid (phrase_save.h).
bool IsSavedIdiomRow(const WordRow& row) {
  return row.pid == Pid::Preposition && row.oid == Oid::Adverb && row.eword &&
         row.eword->rfind(kPhraseKeyPrefix, 0) == 0;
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

// The row, or nothing when its Tamil cannot be a meaning: the row is then refused, named once.
std::optional<WordRow> ReadWordRow(Dictionary& dictionary, const Recordset& rows, LookupTable table) {
  WordRow row;
  row.eword = OptionalText(rows.Field(kEword));
  row.tword = OptionalText(rows.Field(kTword));
  if (row.tword) {
    if (const std::string problem = TamilCellProblem(*row.tword); !problem.empty()) {
      dictionary.RefuseRow(std::string(TableName(table)) + " \"" + row.eword.value_or("") + "\"", problem);
      return std::nullopt;
    }
  }
  row.vid = OptionalInt(rows.Field(kVid));
  row.nid = OptionalInt(rows.Field(kNid));
  row.evid = OptionalInt(rows.Field(kEvid));
  row.pid = OptionalInt(rows.Field(kPid));
  row.oid = OptionalInt(rows.Field(kOid));
  row.tense = OptionalInt(rows.Field(kTense));
  row.altword = OptionalText(rows.Field(kAltword));
  // Read as the adverb it is, as the shipped idioms are written: as a preposition its meaning was an
  // ending joined to the word before it (விருந்துக்குப் பிறகுத்தலைகீழாக).
  if (IsSavedIdiomRow(row)) row.pid = Pid::None;
  if (table == LookupTable::Ambigue) {
    row.tsno = OptionalInt(rows.Field(kLast));
  } else {
    row.wordid = rows.Field(kLast);
  }
  return row;
}

// The rows are read once per lookup while reads are held (SqlDatabase::ReadLookup): a text asks the
// same words again and again.
std::vector<WordRow> ReadWordRows(Dictionary& dictionary, LookupTable table, const SqlQuery& query,
                                  const SqlParams& params) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return {};
  return db->ReadLookup<std::vector<WordRow>>(query, params, [&dictionary, table](Recordset rows) {
    std::vector<WordRow> found;
    if (rows.FieldCount() != kColumnCount) return found;
    found.reserve(rows.RecordCount());
    for (; !rows.Eof(); rows.MoveNext())
      if (std::optional<WordRow> row = ReadWordRow(dictionary, rows, table)) found.push_back(std::move(*row));
    return found;
  });
}

std::optional<WordRow> ReadFirstWordRow(Dictionary& dictionary, LookupTable table, const SqlQuery& query,
                                        const SqlParams& params) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return std::nullopt;
  return db->ReadLookup<std::optional<WordRow>>(
      query, params, [&dictionary, table](const Recordset& rows) -> std::optional<WordRow> {
        if (rows.FieldCount() != kColumnCount || rows.Eof()) return std::nullopt;
        return ReadWordRow(dictionary, rows, table);
      });
}

// The rows of a table that meet the condition, in stored order; "the first row" reads that row
// only. Each text is the same for every word, so the connection keeps one statement for it.
std::string RowsSql(LookupTable table, const std::string& condition, bool firstOnly = false) {
  const char* columns = table == LookupTable::Ambigue ? kAmbigueColumns : kWordColumns;
  return std::string("SELECT ") + columns + " FROM " + TableName(table) + " WHERE " + condition +
         " ORDER BY rowid" + (firstOnly ? " LIMIT 1" : "");
}

// The lookups by eword or altword, made once: they are asked for every word.
const SqlQuery& ByColumnQuery(LookupTable table, LookupColumn column, bool firstOnly) {
  static const auto queries = [] {
    std::vector<std::unique_ptr<SqlQuery>> made;
    for (const LookupTable t : {LookupTable::Word, LookupTable::Ambigue, LookupTable::User})
      for (const char* condition : {"eword = ?", "altword = ?"})
        for (const bool first : {false, true})
          made.push_back(std::make_unique<SqlQuery>(RowsSql(t, condition, first)));
    return made;
  }();
  return *queries[static_cast<size_t>(table) * 4 + static_cast<size_t>(column) * 2 + (firstOnly ? 1 : 0)];
}

}  // namespace

std::vector<WordRow> WordRows(Dictionary& dictionary, LookupTable table, LookupColumn column,
                              const std::string& word) {
  return ReadWordRows(dictionary, table, ByColumnQuery(table, column, false), {word});
}

std::optional<WordRow> FirstWordRow(Dictionary& dictionary, LookupTable table, LookupColumn column,
                                    const std::string& word) {
  return ReadFirstWordRow(dictionary, table, ByColumnQuery(table, column, true), {word});
}

WordSearch FindWordRow(Dictionary& dictionary, const std::string& word) {
  if (auto row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, word)) return {row, false};
  if (auto row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Altword, word)) return {row, true};
  return {FirstWordRow(dictionary, LookupTable::User, LookupColumn::Eword, word), false};
}

std::optional<WordRow> FirstPresentParticipleRow(Dictionary& dictionary, const SqlValue& wordid) {
  static const SqlQuery query(RowsSql(LookupTable::Word, "wordid = ? AND vid = 2 AND tense = 3", true));
  return ReadFirstWordRow(dictionary, LookupTable::Word, query, {wordid});
}

bool HasOwnPastRow(Dictionary& dictionary, const SqlValue& wordid) {
  static const SqlQuery query("SELECT count(*) FROM word WHERE wordid = ? AND vid = 1 AND tense = 1");
  return Count(dictionary, query, {wordid}) > 0;
}

int CountWordRows(Dictionary& dictionary, const std::string& eword) {
  static const SqlQuery query("SELECT count(*) FROM word WHERE eword = ?");
  return Count(dictionary, query, {eword});
}

std::vector<WordRow> AmbigueRows(Dictionary& dictionary, const std::string& word) {
  static const SqlQuery query(RowsSql(LookupTable::Ambigue, "eword = ? OR altword = ?"));
  return ReadWordRows(dictionary, LookupTable::Ambigue, query, {word, word});
}

std::optional<WordRow> FirstAmbigueRow(Dictionary& dictionary, const std::string& word,
                                       std::optional<int> tsno) {
  static const SqlQuery anySense(RowsSql(LookupTable::Ambigue, "eword = ? OR altword = ?", true));
  static const SqlQuery sense(RowsSql(LookupTable::Ambigue, "(eword = ? OR altword = ?) AND tsno = ?", true));
  if (!tsno) return ReadFirstWordRow(dictionary, LookupTable::Ambigue, anySense, {word, word});
  return ReadFirstWordRow(dictionary, LookupTable::Ambigue, sense, {word, word, *tsno});
}

int CountAmbigueRows(Dictionary& dictionary, const std::string& word) {
  static const SqlQuery query("SELECT count(*) FROM ambigue WHERE eword = ? OR altword = ?");
  return Count(dictionary, query, {word, word});
}

int CountAmbigueRows(Dictionary& dictionary, const std::string& word, int tsno) {
  static const SqlQuery query("SELECT count(*) FROM ambigue WHERE (eword = ? OR altword = ?) AND tsno = ?");
  return Count(dictionary, query, {word, word, tsno});
}

int CountAmbigueByEword(Dictionary& dictionary, const std::string& eword) {
  static const SqlQuery query("SELECT count(*) FROM ambigue WHERE eword = ?");
  return Count(dictionary, query, {eword});
}

int CountAmbigueByEwordWithOid(Dictionary& dictionary, const std::string& eword) {
  static const SqlQuery query("SELECT count(*) FROM ambigue WHERE oid <> 0 AND eword = ?");
  return Count(dictionary, query, {eword});
}

bool HasChoiceMeaning(Dictionary& dictionary, LookupColumn column, const std::string& word) {
  static const SqlQuery byEword("SELECT count(*) FROM ambigue WHERE eword = ? AND vid < 1 AND tsno = -1");
  static const SqlQuery byAltword("SELECT count(*) FROM ambigue WHERE altword = ? AND vid < 1 AND tsno = -1");
  return Count(dictionary, column == LookupColumn::Eword ? byEword : byAltword, {word}) > 0;
}

}  // namespace orunel
