#include "dictionary/verb_lookups.h"

#include "dictionary/lookup_support.h"

namespace orunel {
namespace {

using lookup_support::Connection;
using lookup_support::Count;

}  // namespace

std::optional<VerbRow> FirstVerbRow(Dictionary& dictionary, const SqlValue& wordid) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return std::nullopt;
  const Recordset rows = db->OpenRecordset(
      "SELECT tword, NoOfformat, Intrans, trans FROM verb WHERE Wordid = ? ORDER BY rowid LIMIT 1", {wordid});
  if (rows.Eof()) return std::nullopt;
  return VerbRow{rows.Field("tword").AsText(), static_cast<int>(rows.Field("NoOfformat").AsInt()),
                 static_cast<int>(rows.Field("Intrans").AsInt()),
                 static_cast<int>(rows.Field("trans").AsInt())};
}

std::string VerbFrame(Dictionary& dictionary, long long wordid) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return "";
  const Recordset rows =
      db->OpenRecordset("SELECT frame FROM verb WHERE Wordid = ? ORDER BY rowid LIMIT 1", {wordid});
  return rows.Eof() ? "" : rows.Field("frame").AsText();
}

int CountVerbOldByEword(Dictionary& dictionary, const std::string& eword) {
  return Count(dictionary, "SELECT count(*) FROM verbold WHERE eword = ?", {eword});
}

int CountVerbOldByWordid(Dictionary& dictionary, long long wordid) {
  return Count(dictionary, "SELECT count(*) FROM verbold WHERE Wordid = ?", {wordid});
}

std::optional<VerbOldRow> FirstVerbOldRow(Dictionary& dictionary, long long wordid) {
  SqlDatabase* db = Connection(dictionary);
  if (!db) return std::nullopt;
  const Recordset rows = db->OpenRecordset(
      "SELECT eword, one, two, three, four, five, inf FROM verbold WHERE Wordid = ? ORDER BY rowid LIMIT 1",
      {wordid});
  if (rows.Eof()) return std::nullopt;
  auto text = [&](const char* column) { return rows.Field(column).AsText(); };
  return VerbOldRow{text("eword"), text("one"),  text("two"), text("three"),
                    text("four"),  text("five"), text("inf")};
}

bool ListedInResverb(Dictionary& dictionary, double wordid) {
  return Count(dictionary, "SELECT count(*) FROM resverb WHERE wordid = ?", {wordid}) > 0;
}

bool ListedInNatverb(Dictionary& dictionary, double wordid) {
  return Count(dictionary, "SELECT count(*) FROM natverb WHERE wordid = ?", {wordid}) > 0;
}

}  // namespace orunel
