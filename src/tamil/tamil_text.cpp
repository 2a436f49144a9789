#include "tamil/tamil_text.h"

#include <cstdlib>

#include "tamil/letter_codes.h"

namespace orunel {
namespace {

struct SplitCache {
  std::string text;
  int count = 0;
};

// Process-wide like the letters themselves: every caller runs on the one UI thread, and the
// cutting operations read the letters right after their own split.
SplitCache& Cache() {
  static SplitCache cache;
  return cache;
}

std::vector<std::string>& Letters() {
  static std::vector<std::string> letters;
  return letters;
}

std::string Join(int first, int last) {
  std::string joined;
  const auto& letters = Letters();
  for (int i = first; i <= last; ++i) joined += letters[static_cast<size_t>(i)];
  return joined;
}

void ClampCount(int& n, int count) {
  n = std::abs(n);
  if (n > count) n = count;
}

}  // namespace

void TrimBlanks(std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) {
    s.clear();
    return;
  }
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, first);
}

std::string TrimmedBlanks(std::string s) {
  TrimBlanks(s);
  return s;
}

int TamilSplit(std::string& s) {
  TrimBlanks(s);
  auto& cache = Cache();
  if (s == cache.text) return cache.count;

  const int len = static_cast<int>(s.size());
  auto code = [&](int i) { return TamCode(s[static_cast<size_t>(i - 1)]); };
  std::vector<std::string> slots(static_cast<size_t>(len) + 1);
  auto slot = [&](int i) -> std::string& { return slots[static_cast<size_t>(i)]; };

  for (int i = 1; i <= len; ++i) {
    const int c = code(i);
    if (c == 163 || c == 167 || c == 168) {
      if (i > 1 && IsConsonantCode(code(i - 1))) slot(i - 1) = tam({code(i - 1), c});
    } else if (c == 247) {
      if (i > 1 && code(i - 1) == 229)
        slot(i - 1) = tam({229, 247});
      else
        slot(i) = tam({247});
    } else if (c == 170 || c == 171) {
      if (i < len && IsConsonantCode(code(i + 1))) {
        slot(i) = tam({c, code(i + 1)});
        if (i < len - 1 && (code(i + 2) == 163 || code(i + 2) == 247)) {
          slot(i).push_back(static_cast<char>(code(i + 2)));
          i += 2;
        } else {
          i += 1;
        }
      }
    } else if (c == 172) {
      if (i < len && IsConsonantCode(code(i + 1))) {
        slot(i) = tam({172, code(i + 1)});
        i += 1;
      }
    } else {
      slot(i) = tam({c});
    }
  }

  auto& letters = Letters();
  letters.assign(1, std::string());
  for (int i = 1; i <= len; ++i)
    if (!slot(i).empty()) letters.push_back(slot(i));
  cache.text = s;
  cache.count = static_cast<int>(letters.size()) - 1;
  return cache.count;
}

const std::vector<std::string>& TamilLetters() {
  return Letters();
}

std::string TamilLeft(std::string& s, int& n) {
  const int count = TamilSplit(s);
  ClampCount(n, count);
  return Join(1, n);
}

std::string TamilRight(std::string& s, int& n) {
  const int count = TamilSplit(s);
  ClampCount(n, count);
  return Join(count - n + 1, count);
}

std::string TamilDropLeft(std::string& s, int& n) {
  const int count = TamilSplit(s);
  ClampCount(n, count);
  return Join(n + 1, count);
}

std::string TamilDropRight(std::string& s, int& n) {
  const int count = TamilSplit(s);
  ClampCount(n, count);
  return Join(1, count - n);
}

std::string TamilMid(std::string& s, int& start, int& length) {
  const int count = TamilSplit(s);
  if (start < 1 || start > count) start = 1;
  length = std::abs(length);
  if (start + length > count + 1) length = count - start + 1;
  if (length < 0) length = 0;
  return Join(start, start + length - 1);
}

int TamilLen(std::string& s, int mode) {
  TrimBlanks(s);
  if (mode == -1) return TamilSplit(s);
  return static_cast<int>(s.size());
}

}  // namespace orunel
