#pragma once
// Small helpers for English words (ASCII letter case only: other bytes are left as they are).
#include <initializer_list>
#include <string>
#include <vector>

#include "tamil/tamil_text.h"

namespace orunel {

std::string LowerAscii(std::string text);
// Splits at every separator: two in a row give an empty item; "" gives one empty item.
std::vector<std::string> SplitAt(const std::string& text, char separator);
// Splits at every single blank, as SplitAt does.
inline std::vector<std::string> SplitAtBlanks(const std::string& text) {
  return SplitAt(text, ' ');
}
bool EndsWith(const std::string& text, const std::string& tail);
bool StartsWith(const std::string& text, const std::string& head);
// True when word is exactly one of words.
bool IsOneOf(const std::string& word, std::initializer_list<const char*> words);

}  // namespace orunel
