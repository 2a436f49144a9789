#pragma once
// A statement of the developer tools: the SQL that runs (outside values bound as parameters) and
// the same statement written out with its values, as the tools show it to the developer before it runs.
#include <functional>
#include <string>

#include "platform/sql_value.h"

namespace orunel {

class SqlDatabase;

struct ShownStatement {
  std::string sql;  // with ? for each parameter
  SqlParams params;

  // The statement with each ? replaced by its value: text quoted ('' for a quote inside), numbers as
  // plain decimals, Null as null.
  std::string Text() const;
  // Runs it on db; false (reason in db.LastError()) when it fails.
  bool Run(SqlDatabase& db) const;
};

// Called with each statement's text just before it runs.
using StatementObserver = std::function<void(const std::string& statementText)>;

}  // namespace orunel
