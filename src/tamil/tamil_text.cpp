#include "tamil/tamil_text.h"

#include <algorithm>
#include <cstdlib>

#include "tamil/letter_codes.h"

namespace orunel {
namespace {

std::string_view WithoutBlanksAround(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The bytes of one letter in the text.
struct LetterSpan {
  size_t start = 0;
  size_t length = 0;  // 0: no letter starts here
};

// The letter that each position of s starts, in order: a consonant takes the vowel sign after it,
// a prefix vowel sign the consonant after it (and with 170 and 171, an aa or au length mark after
// that). A letter is always a run of neighbouring codes, so each is kept as a span of s.
std::vector<LetterSpan> LetterSpans(std::string_view s) {
  const int len = static_cast<int>(s.size());
  auto code = [&](int i) { return TamCode(s[static_cast<size_t>(i - 1)]); };
  // Positions count from 1, as the codes do.
  std::vector<LetterSpan> slots(static_cast<size_t>(len) + 1);
  auto set = [&](int position, int codes) {
    slots[static_cast<size_t>(position)] = {static_cast<size_t>(position - 1), static_cast<size_t>(codes)};
  };

  // A sign joins the consonant before it only when no earlier letter has taken that consonant.
  auto standsAlone = [&](int position) { return slots[static_cast<size_t>(position)].length == 1; };
  auto signFollows = [&](int position) {
    if (position > len) return false;
    const int next = code(position);
    return next == 163 || next == 167 || next == 168;
  };

  for (int i = 1; i <= len; ++i) {
    const int c = code(i);
    if (c == 163 || c == 167 || c == 168) {
      if (i > 1 && IsConsonantCode(code(i - 1)) && standsAlone(i - 1)) set(i - 1, 2);
    } else if (c == 247) {
      // After o, 247 is the au length mark, unless a sign follows: then it is the consonant.
      if (i > 1 && code(i - 1) == 229 && standsAlone(i - 1) && !signFollows(i + 1))
        set(i - 1, 2);
      else
        set(i, 1);
    } else if (c == 170 || c == 171) {
      if (i < len && IsConsonantCode(code(i + 1))) {
        // e or ee sign + consonant + aa sign is o or oo; e sign + consonant + 247 is au, unless a
        // sign follows 247 (then it is the consonant la, as it always is after the ee sign).
        const int after = i + 2 <= len ? code(i + 2) : 0;
        const bool lengthMark = after == 163 || (after == 247 && c == 170 && !signFollows(i + 3));
        if (lengthMark) {
          set(i, 3);
          i += 2;
        } else {
          set(i, 2);
          i += 1;
        }
      }
    } else if (c == 172) {
      if (i < len && IsConsonantCode(code(i + 1))) {
        set(i, 2);
        i += 1;
      }
    } else {
      set(i, 1);
    }
  }
  return slots;
}

int Count(const std::vector<LetterSpan>& spans) {
  int count = 0;
  for (const LetterSpan& span : spans) count += span.length > 0 ? 1 : 0;
  return count;
}

// The letters of a text, as spans of it: the letter functions below join a few of them without
// making a string of each.
std::vector<LetterSpan> LettersOf(std::string_view s) {
  const std::vector<LetterSpan> spans = LetterSpans(s);
  std::vector<LetterSpan> letters;
  letters.reserve(static_cast<size_t>(Count(spans)));
  for (const LetterSpan& span : spans)
    if (span.length > 0) letters.push_back(span);
  return letters;
}

// Letters first to last of s, counted from 1.
std::string Join(std::string_view s, const std::vector<LetterSpan>& letters, int first, int last) {
  std::string joined;
  for (int i = first; i <= last; ++i) {
    const LetterSpan& letter = letters[static_cast<size_t>(i - 1)];
    joined.append(s.substr(letter.start, letter.length));
  }
  return joined;
}

// The size of a count, INT_MIN included, no larger than the letters there are.
void ClampCount(int& n, int count) {
  const long long size = std::llabs(static_cast<long long>(n));
  n = static_cast<int>(std::min<long long>(size, count));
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

std::vector<std::string> SplitTamilLetters(std::string_view s) {
  s = WithoutBlanksAround(s);
  const std::vector<LetterSpan> spans = LetterSpans(s);
  std::vector<std::string> letters;
  letters.reserve(static_cast<size_t>(Count(spans)));
  for (const LetterSpan& span : spans)
    if (span.length > 0) letters.emplace_back(s.substr(span.start, span.length));
  return letters;
}

int TamilSplit(std::string& s) {
  TrimBlanks(s);
  return Count(LetterSpans(s));
}

std::string TamilLeft(std::string& s, int& n) {
  TrimBlanks(s);
  const std::string_view text = WithoutBlanksAround(s);
  const auto letters = LettersOf(text);
  ClampCount(n, static_cast<int>(letters.size()));
  return Join(text, letters, 1, n);
}

std::string TamilRight(std::string& s, int& n) {
  TrimBlanks(s);
  const std::string_view text = WithoutBlanksAround(s);
  const auto letters = LettersOf(text);
  const int count = static_cast<int>(letters.size());
  ClampCount(n, count);
  return Join(text, letters, count - n + 1, count);
}

std::string TamilDropLeft(std::string& s, int& n) {
  TrimBlanks(s);
  const std::string_view text = WithoutBlanksAround(s);
  const auto letters = LettersOf(text);
  const int count = static_cast<int>(letters.size());
  ClampCount(n, count);
  return Join(text, letters, n + 1, count);
}

std::string TamilDropRight(std::string& s, int& n) {
  TrimBlanks(s);
  const std::string_view text = WithoutBlanksAround(s);
  const auto letters = LettersOf(text);
  const int count = static_cast<int>(letters.size());
  ClampCount(n, count);
  return Join(text, letters, 1, count - n);
}

std::string TamilMid(std::string& s, int& start, int& length) {
  TrimBlanks(s);
  const std::string_view text = WithoutBlanksAround(s);
  const auto letters = LettersOf(text);
  const int count = static_cast<int>(letters.size());
  if (start < 1 || start > count) start = 1;
  // Wide arithmetic: a length near INT_MAX (or INT_MIN) must not overflow.
  const long long wanted = std::llabs(static_cast<long long>(length));
  length = static_cast<int>(std::max<long long>(0, std::min<long long>(wanted, count - start + 1LL)));
  return Join(text, letters, start, start + length - 1);
}

int TamilLen(std::string& s, int mode) {
  TrimBlanks(s);
  if (mode == -1) return TamilSplit(s);
  return static_cast<int>(s.size());
}

}  // namespace orunel
