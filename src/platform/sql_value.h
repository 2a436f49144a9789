#pragma once
// One field value of the SQL layer. Null is kept distinct from the empty text and from 0.
#include <string>
#include <variant>
#include <vector>

namespace orunel {

class SqlValue {
 public:
  SqlValue() = default;
  SqlValue(std::nullptr_t) {}
  SqlValue(int v) : value_(static_cast<long long>(v)) {}
  SqlValue(long long v) : value_(v) {}
  SqlValue(double v) : value_(v) {}
  SqlValue(std::string v) : value_(std::move(v)) {}
  SqlValue(const char* v) : value_(std::string(v)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsInteger() const { return std::holds_alternative<long long>(value_); }
  bool IsReal() const { return std::holds_alternative<double>(value_); }

  // Null reads as "" and 0; text that is not a number reads as 0 (numbers in text are parsed).
  std::string AsText() const;
  long long AsInt() const;
  double AsDouble() const;

  const std::variant<std::monostate, long long, double, std::string>& Raw() const { return value_; }
  bool operator==(const SqlValue&) const = default;

 private:
  std::variant<std::monostate, long long, double, std::string> value_;
};

using SqlParams = std::vector<SqlValue>;

// Escapes % , _ and \ so that text is matched literally by LIKE ... ESCAPE '\'.
std::string EscapeLike(const std::string& text);

}  // namespace orunel
