/*
 * Works out a fresh number for a generated key by reading every column of every table in the file.
 * FreshKeyNumber takes the largest number that directly follows the prefix in any text and adds
 * one. It then has KeyInUse check that neither that key nor the key with "s" appended already
 * stands as a blank-separated word anywhere. An unreadable schema or table ends either search with
 * nullopt.
 */
#include "dictionary/generated_keys.h"

#include <algorithm>
#include <vector>

#include "dictionary/maintenance_save.h"
#include "platform/byte_text.h"
#include "platform/sql_database.h"

namespace orunel {
namespace {

// A number longer than this is no key the forms made; it cannot be above the next key either.
constexpr size_t kMaxKeyDigits = 15;

struct Column {
  std::string table;
  std::string name;
};

std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (const char c : name) {
    // Doubling each embedded quote keeps the whole name one identifier: a"b becomes "a""b".
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

char Lower(char c) {
  // Only A to Z are folded, the same ASCII letters LIKE folds, so this test agrees with the query
  // that found the text.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Every column of every table of the file, whatever its declared type: a key is text wherever it
// stands. nullopt when the schema cannot be read.
std::optional<std::vector<Column>> AllColumns(SqlDatabase& db) {
  Recordset tables = db.OpenRecordset(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
      "ORDER BY name");
  if (!tables.Ok()) return std::nullopt;
  std::vector<Column> columns;
  for (; !tables.Eof(); tables.MoveNext()) {
    const std::string table = tables.Field(0).AsText();
    Recordset info = db.OpenRecordset("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table});
    if (!info.Ok()) return std::nullopt;
    for (; !info.Eof(); info.MoveNext()) columns.push_back({table, info.Field(0).AsText()});
  }
  return columns;
}

// The texts of the column that hold the prefix, in any case (LIKE folds ASCII letters).
std::optional<Recordset> TextsHolding(SqlDatabase& db, const Column& column, const std::string& prefix) {
  const std::string name = Quoted(column.name);
  Recordset rows = db.OpenRecordset(
      "SELECT " + name + " FROM " + Quoted(column.table) + " WHERE " + name + " LIKE ? ESCAPE '\\'",
      {"%" + EscapeLike(prefix) + "%"});
  if (!rows.Ok()) return std::nullopt;
  return rows;
}

// The largest number that follows the prefix in the text, -1 when none does.
long long LargestNumberAfter(const std::string& text, const std::string& prefix) {
  long long largest = -1;
  // Every position is tried, so several keys in one text all count: in "ab12 ab7" with prefix ab
  // the result is 12.
  for (size_t at = 0; at + prefix.size() <= text.size(); ++at) {
    if (!std::equal(prefix.begin(), prefix.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char a, char b) { return Lower(a) == Lower(b); }))
      continue;
    size_t end = at + prefix.size();
    while (end < text.size() && IsDigit(text[end])) ++end;
    const size_t digits = end - at - prefix.size();
    // A run longer than kMaxKeyDigits is skipped whole, which also keeps stoll within the range of
    // long long.
    if (digits == 0 || digits > kMaxKeyDigits) continue;
    largest = std::max(largest, std::stoll(text.substr(at + prefix.size(), digits)));
  }
  return largest;
}

}  // namespace

std::optional<bool> KeyInUse(SqlDatabase& db, const std::string& key) {
  const auto columns = AllColumns(db);
  if (!columns) return std::nullopt;
  const std::string pattern = EscapeLike(key);
  for (const Column& column : *columns) {
    const std::string name = Quoted(column.name);
    const SqlValue found =
        db.Scalar("SELECT EXISTS (SELECT 1 FROM " + Quoted(column.table) + " WHERE " + name +
                      " LIKE ?1 ESCAPE '\\' OR " + name + " LIKE ?2 ESCAPE '\\' OR " + name +
                      " LIKE ?3 ESCAPE '\\' OR " + name + " LIKE ?4 ESCAPE '\\')",
                  {pattern, pattern + " %", "% " + pattern, "% " + pattern + " %"});
    // A null scalar means the query failed; it is reported as unknown rather than as unused.
    if (found.IsNull()) return std::nullopt;
    if (found.AsInt() != 0) return true;
  }
  return false;
}

std::optional<long long> FreshKeyNumber(SqlDatabase& db, const std::string& prefix, std::string* why) {
  const auto fail = [&](const std::string& reason) -> std::optional<long long> {
    if (why) *why = reason;
    return std::nullopt;
  };
  const auto columns = AllColumns(db);
  if (!columns) return fail("the tables of the dictionary could not be read: " + db.LastError());
  long long largest = -1;
  for (const Column& column : *columns) {
    auto texts = TextsHolding(db, column, prefix);
    if (!texts) return fail("table " + column.table + " could not be read: " + db.LastError());
    for (; !texts->Eof(); texts->MoveNext())
      largest = std::max(largest, LargestNumberAfter(texts->Field(0).AsText(), prefix));
  }
  // With no number found, largest stays -1, so the first key number is 0.
  const long long number = largest + 1;
  const std::string key = PhraseId(prefix, number);
  // A clash of either candidate fails the call; no later number is tried.
  for (const std::string& candidate : {key, key + "s"}) {
    const std::optional<bool> used = KeyInUse(db, candidate);
    if (!used)
      return fail("the dictionary could not be searched for the key " + candidate + ": " + db.LastError());
    if (*used) return fail("the key " + candidate + " is already in use");
  }
  return number;
}

}  // namespace orunel
