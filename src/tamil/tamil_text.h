#pragma once
// The Tamil letter model of TAM text: splitting into letters and letter-aware cutting and measuring.
//
// Every operation trims its string argument in place (only the blank, code 32) and brings its
// count arguments into range, writing them back: callers rely on both.
#include <string>
#include <vector>

#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"

namespace orunel {

// Removes leading and trailing blanks (code 32 only: byte 160 is a Tamil glyph).
void TrimBlanks(std::string& s);
std::string TrimmedBlanks(std::string s);

// Splits s into Tamil letters, fills TamilLetters() and returns the letter count.
// A re-split of the string split last (after trimming) returns the cached count untouched.
int TamilSplit(std::string& s);

// The letters of the string split last, at positions 1 to count (index 0 is unused and empty).
const std::vector<std::string>& TamilLetters();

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
