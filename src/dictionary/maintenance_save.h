#pragma once
// The common frame of the dictionary forms' saves: one transaction on the form's own connection,
// committed only when the rows written are read back.
#include <functional>
#include <optional>
#include <string>

#include "dictionary/dictionary_writer.h"
#include "platform/sql_database.h"

namespace orunel {

class MaintenanceSave {
 public:
  using WriteStep = std::function<WriteResult(SqlDatabase&)>;
  using ReadBack = std::function<int(SqlDatabase&)>;

  static WriteResult Run(SqlDatabase& db, const WriteStep& write, const ReadBack& readBack) {
    DictionaryWriter writer(db);
    return writer.Save(write, readBack);
  }
};

// A count query on db; nullopt when the query cannot be run, so that a failure is never read as 0.
std::optional<long long> CountOf(SqlDatabase& db, const std::string& sql, const SqlParams& params = {});

// prefix followed by the number, zero-padded to six digits.
std::string PhraseId(const std::string& prefix, long long number);

// The first prepid of table phrase whose English text equals text and whose id has the prefix.
std::optional<std::string> ExistingPhraseId(SqlDatabase& db, const std::string& text,
                                            const std::string& prefix);

}  // namespace orunel
