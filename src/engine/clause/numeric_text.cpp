#include "engine/clause/numeric_text.h"

#include "platform/byte_text.h"

namespace orunel {
namespace {

// Advances over digits; returns how many were passed.
size_t SkipDigits(const std::string& text, size_t& i) {
  const size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - start;
}

}  // namespace

bool IsNumericText(const std::string& text) {
  size_t i = 0;
  size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  const std::string body = text.substr(i, end - i);
  size_t k = 0;
  if (k < body.size() && (body[k] == '+' || body[k] == '-')) ++k;
  size_t digits = SkipDigits(body, k);
  if (k < body.size() && body[k] == '.') {
    ++k;
    digits += SkipDigits(body, k);
  }
  if (digits == 0) return false;
  if (k < body.size() && (body[k] == 'e' || body[k] == 'E')) {
    ++k;
    if (k < body.size() && (body[k] == '+' || body[k] == '-')) ++k;
    if (SkipDigits(body, k) == 0) return false;
  }
  return k == body.size();
}

}  // namespace orunel
