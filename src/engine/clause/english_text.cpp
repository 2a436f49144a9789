/*
 * ASCII string helpers: lowercasing through the per-byte LowerAscii, tests for a head and a tail,
 * and exact membership in a list.
 */
#include "engine/clause/english_text.h"

namespace orunel {

std::string LowerAscii(std::string text) {
  for (char& c : text) c = LowerAscii(c);
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool StartsWith(const std::string& text, const std::string& head) {
  // rfind from position 0 can match only at the start; an empty head is always true.
  return text.rfind(head, 0) == 0;
}

bool IsOneOf(const std::string& word, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (word == w) return true;
  return false;
}

}  // namespace orunel
