#pragma once
// The Tamil letter model of TAM text: splitting into letters and letter-aware cutting and measuring.
//
// SplitTamilLetters gives the letters as a value. The cutting and measuring forms trim their string
// argument in place (only the blank, code 32) and bring their count arguments into range, writing
// them back: callers rely on both. Letter positions count from 1.
#include <string>
#include <string_view>
#include <vector>

#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"

namespace orunel {

// Removes leading and trailing blanks (code 32 only: byte 160 is a Tamil glyph).
void TrimBlanks(std::string& s);
std::string TrimmedBlanks(std::string s);

// The Tamil letters of s without its leading and trailing blanks, in order.
std::vector<std::string> SplitTamilLetters(std::string_view s);

// Trims s in place and returns its letter count.
int TamilSplit(std::string& s);

std::string TamilLeft(std::string& s, int& n);
std::string TamilRight(std::string& s, int& n);
std::string TamilDropLeft(std::string& s, int& n);
std::string TamilDropRight(std::string& s, int& n);
std::string TamilMid(std::string& s, int& start, int& length);
// mode -1: the letter count; any other mode: the number of characters of the trimmed string.
int TamilLen(std::string& s, int mode);

// Forms for a count the caller does not keep.
inline std::string TamilLeft(std::string& s, int&& n) {
  return TamilLeft(s, n);
}
inline std::string TamilRight(std::string& s, int&& n) {
  return TamilRight(s, n);
}
inline std::string TamilDropLeft(std::string& s, int&& n) {
  return TamilDropLeft(s, n);
}
inline std::string TamilDropRight(std::string& s, int&& n) {
  return TamilDropRight(s, n);
}
inline std::string TamilMid(std::string& s, int&& start, int&& length) {
  return TamilMid(s, start, length);
}

}  // namespace orunel
