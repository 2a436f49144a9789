/*
 * Converts the alternative a SqlValue holds to text, integer or real on demand, and escapes LIKE
 * wildcards. AsInt falls back on AsDouble, which parses text through ParseNumber; null yields ""
 * or 0.
 */
#include "platform/sql_value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace orunel {
namespace {

std::string FormatReal(double v) {
  // Whole reals below 1e15 print without a fraction, so 3.0 gives "3"; any other real prints with
  // 15 significant digits.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    return std::to_string(static_cast<long long>(v));
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  return buffer;
}

double ParseNumber(const std::string& text) {
  // Leading blanks are skipped, and blank or non-numeric text yields 0; a number followed by other
  // characters gives its leading part, so "12abc" reads 12.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  double value = 0;
  const char* begin = text.data() + first;
  const auto result = std::from_chars(begin, text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0;
}

}  // namespace

std::string SqlValue::AsText() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* integer = std::get_if<long long>(&value_)) return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&value_)) return FormatReal(*real);
  return "";
}

long long SqlValue::AsInt() const {
  if (const auto* integer = std::get_if<long long>(&value_)) return *integer;
  const double real = AsDouble();
  // NaN, infinities and reals beyond about 9e18 read as 0 instead of overflowing the cast.
  if (!std::isfinite(real) || std::fabs(real) > 9e18) return 0;
  return static_cast<long long>(real);
}

double SqlValue::AsDouble() const {
  if (const auto* real = std::get_if<double>(&value_)) return *real;
  if (const auto* integer = std::get_if<long long>(&value_)) return static_cast<double>(*integer);
  if (const auto* text = std::get_if<std::string>(&value_)) return ParseNumber(*text);
  return 0;
}

std::string EscapeLike(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

}  // namespace orunel
