#include "engine/clause/numeric_text.h"

#include <algorithm>
#include <vector>

#include "platform/byte_text.h"

namespace orunel {
namespace {

// Advances over digits; returns how many were passed.
size_t SkipDigits(const std::string& text, size_t& i) {
  const size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - start;
}

// A whole number with its thousands grouped by commas, and an optional fraction: groups of three
// ("1,000", "-12,500,000", "2,500.75") or, as India writes lakhs and crores, groups of two before
// the last three ("1,50,000", "12,34,56,789").
bool IsGroupedNumber(const std::string& text) {
  size_t k = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  const size_t leading = SkipDigits(text, k);
  std::vector<size_t> groups;
  while (k < text.size() && text[k] == ',') {
    ++k;
    groups.push_back(SkipDigits(text, k));
  }
  if (leading < 1 || leading > 3 || groups.empty() || groups.back() != 3) return false;
  const bool threes = std::all_of(groups.begin(), groups.end(), [](size_t g) { return g == 3; });
  const bool lakhs =
      leading <= 2 && std::all_of(groups.begin(), groups.end() - 1, [](size_t g) { return g == 2; });
  if (!threes && !lakhs) return false;
  if (k < text.size() && text[k] == '.') {
    ++k;
    if (SkipDigits(text, k) == 0) return false;
  }
  return k == text.size();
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

bool IsNumberWord(const std::string& word) {
  return IsNumericText(word) || IsGroupedNumber(word);
}

}  // namespace orunel
