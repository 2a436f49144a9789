/*
 * Turns a parameterised statement into displayable SQL by writing each ? outside a quoted literal
 * as its parameter's literal, while Run executes the parameterised form itself, so the shown text
 * is never what runs.
 */
#include "dictionary/shown_statement.h"

#include <cmath>
#include <cstdio>

#include "platform/sql_database.h"

namespace orunel {
namespace {

std::string Literal(const SqlValue& value) {
  if (value.IsNull()) return "null";
  if (value.IsInteger()) return std::to_string(value.AsInt());
  if (value.IsReal()) {
    const double number = value.AsDouble();
    // A whole-number real below 1e15 prints without a decimal point, e.g. 3.0 as "3"; other reals
    // get up to 15 significant digits, e.g. 0.1 as "0.1".
    if (std::floor(number) == number && std::fabs(number) < 1e15)
      return std::to_string(static_cast<long long>(number));
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.15g", number);
    return digits;
  }
  std::string quoted = "'";
  for (char c : value.AsText()) {
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  return quoted + "'";
}

}  // namespace

std::string ShownStatement::Text() const {
  std::string text;
  size_t next = 0;
  bool inLiteral = false;
  for (char c : sql) {
    // Each quote flips the state, so a doubled '' inside a literal flips twice and stays inside; a
    // ? within a literal is kept as written.
    if (c == '\'') inLiteral = !inLiteral;
    // A ? beyond the number of parameters is copied as it stands.
    if (c == '?' && !inLiteral && next < params.size()) {
      text += Literal(params[next++]);
      continue;
    }
    text += c;
  }
  return text;
}

bool ShownStatement::Run(SqlDatabase& db) const {
  return db.Execute(sql, params);
}

}  // namespace orunel
