#include "engine/clause/word_call.h"

#include "engine/clause/dictionary_lookup.h"
#include "engine/clause/translation_context.h"
#include "morphology/suffix_join.h"
#include "platform/sql_database.h"
#include "tamil/tamil_text.h"

namespace orunel {

void TakeRow(WordRecord& row, const Recordset& rows, bool withEword) {
  if (!HasRow(rows)) return;
  auto text = [&](const char* name, std::string& into) {
    const SqlValue value = rows.Field(name);
    if (!value.IsNull()) into = value.AsText();
  };
  auto code = [&](const char* name, int& into) {
    const SqlValue value = rows.Field(name);
    if (!value.IsNull()) into = static_cast<int>(value.AsInt());
  };
  if (withEword) text("eword", row.eword);
  text("tword", row.tword);
  code("vid", row.vid);
  code("nid", row.nid);
  code("evid", row.evid);
  code("pid", row.pid);
  code("oid", row.oid);
  code("tense", row.tense);
  text("altword", row.altword);
}

RowCodes ReadCodes(const Recordset& rows) {
  if (!HasRow(rows)) return {};
  return {FieldInt(rows, "vid"), FieldInt(rows, "nid"), FieldInt(rows, "evid"),
          FieldInt(rows, "pid"), FieldInt(rows, "oid"), true};
}

int FieldInt(const Recordset& rows, const char* name) {
  return static_cast<int>(rows.Field(name).AsInt());
}

bool HasRow(const Recordset& rows) {
  return !rows.Bof() && !rows.Eof();
}

Recordset AmbigueRows(Dictionary& dictionary, const std::string& word, std::optional<int> tsno) {
  if (!dictionary.DictDb) return Recordset();
  if (!tsno)
    return dictionary.DictDb->OpenRecordset(
        "SELECT * FROM ambigue WHERE eword = ? OR altword = ? ORDER BY rowid", {word, word});
  return dictionary.DictDb->OpenRecordset(
      "SELECT * FROM ambigue WHERE (eword = ? OR altword = ?) AND tsno = ? ORDER BY rowid",
      {word, word, *tsno});
}

Recordset FindWordRow(Dictionary& dictionary, const std::string& word, bool& byAltword) {
  byAltword = false;
  Recordset rows = LookupRows(dictionary, LookupTable::Word, LookupColumn::Eword, word);
  if (HasRow(rows)) return rows;
  rows = LookupRows(dictionary, LookupTable::Word, LookupColumn::Altword, word);
  if (HasRow(rows)) {
    byAltword = true;
    return rows;
  }
  return LookupRows(dictionary, LookupTable::User, LookupColumn::Eword, word);
}

long long CountRows(Dictionary& dictionary, const std::string& sql, const SqlParams& params) {
  if (!dictionary.DictDb) return 0;
  return dictionary.DictDb->Scalar(sql, params).AsInt();
}

std::string JoinSuffix(TranslationContext& context, std::string toAlter, std::string suffix, int objecttype) {
  return SufAlter(toAlter, suffix, static_cast<std::int16_t>(objecttype), context.Word.CaseSuffixFlag);
}

std::string Concat(std::string first, std::string second) {
  return Tamil_Concat(first, second);
}

}  // namespace orunel
