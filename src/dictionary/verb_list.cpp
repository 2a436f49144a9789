#include "dictionary/verb_list.h"

#include <cstdlib>

#include "platform/settings_store.h"
#include "platform/sql_database.h"

namespace orunel {

long long NextVerbListRecordNo(const SettingsStore& settings, const std::string& appName) {
  const std::string stored = settings.GetSetting(appName, "LRec", "Last record added", "0");
  // The number at the start of the text, as the store keeps it; anything else reads as 0.
  const double last = std::strtod(stored.c_str(), nullptr);
  // A number past what a record number can be (or not a number at all) starts the list again.
  if (!(last >= 0 && last < 1e15)) return 1;
  return static_cast<long long>(last) + 1;
}

std::optional<long long> VerbListCount(SqlDatabase& verbList) {
  Recordset count = verbList.OpenRecordset("SELECT count(*) FROM verball");
  if (!count.Ok() || count.Eof()) return std::nullopt;
  return count.Field(0).AsInt();
}

std::optional<VerbListRecord> ReadVerbListRecord(SqlDatabase& verbList, long long id) {
  Recordset row = verbList.OpenRecordset("SELECT * FROM verball WHERE id = ?", {id});
  if (!row.Ok() || row.Eof() || row.FieldCount() < 7) return std::nullopt;
  VerbListRecord record;
  record.id = id;
  for (int i = 0; i < 5; ++i) record.Forms[static_cast<size_t>(i)] = row.Field(i + 1).AsText();
  record.TamilMeaning = row.Field(6).AsText();
  return record;
}

}  // namespace orunel
