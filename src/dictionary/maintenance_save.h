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

// The next number of a generated phrase id with the given prefix ("wrd" or "pap"): one more than the
// largest six-character tail in table phrase, 0 when there is none; nullopt when the query fails.
std::optional<long long> NextPhraseNumber(SqlDatabase& db, const std::string& prefix);
// prefix followed by the number, zero-padded to six digits.
std::string PhraseId(const std::string& prefix, long long number);

// The first prepid of table phrase whose English text equals text and whose id has the prefix.
std::optional<std::string> ExistingPhraseId(SqlDatabase& db, const std::string& text,
                                            const std::string& prefix);

}  // namespace orunel
