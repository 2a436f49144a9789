#pragma once
// The prepared verb list `verball` of the side database verbvis.mdb, from which the verb wizard's
// developer button loads one verb at a time: the record after the one the verb generation tool
// stored as "Last record added" (section "LRec").
#include <optional>
#include <string>

#include "dictionary/english_verb_forms.h"

namespace orunel {

class SettingsStore;
class SqlDatabase;

struct VerbListRecord {
  long long id = 0;
  EnglishVerbForms Forms;    // present, past, past participle, present participle, -s form
  std::string TamilMeaning;  // TAM text
};

// The number of the record to load: the stored "Last record added" plus 1 (no number stored: 1).
long long NextVerbListRecordNo(const SettingsStore& settings, const std::string& appName);

// The number of records in the list; nullopt when the list cannot be read.
std::optional<long long> VerbListCount(SqlDatabase& verbList);

// The record with this id; nullopt when there is none or the list cannot be read.
std::optional<VerbListRecord> ReadVerbListRecord(SqlDatabase& verbList, long long id);

}  // namespace orunel
