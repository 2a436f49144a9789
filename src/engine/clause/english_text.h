#pragma once
// Small helpers for English words (ASCII letter case only: other bytes are left as they are).
// The byte-text helpers come with it: digits, a byte's case, splitting, joining and the line break
// (byte_text.h), and trimming the blanks (tamil_text.h).
#include <initializer_list>
#include <string>

#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {

std::string LowerAscii(std::string text);
bool EndsWith(const std::string& text, const std::string& tail);
bool StartsWith(const std::string& text, const std::string& head);
// True when word is exactly one of words.
bool IsOneOf(const std::string& word, std::initializer_list<const char*> words);

}  // namespace orunel
