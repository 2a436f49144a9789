#pragma once
// Table `verbnew`, the developers' work list of verbs to add: four English forms and a Tamil meaning
// under a wordid of the list's own.
#include <array>
#include <optional>
#include <string>

namespace orunel {

class SqlDatabase;

struct VerbNewRecord {
  std::array<std::string, 4> Forms;  // present, past, past participle, present participle ("" for none)
  std::string TamilMeaning;          // TAM text, "" for none
};

// The first row with this wordid; nullopt when there is none or the list cannot be read.
std::optional<VerbNewRecord> ReadVerbNewRecord(SqlDatabase& db, long long wordid);

}  // namespace orunel
