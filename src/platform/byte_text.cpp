/*
 * Byte-level text helpers that know nothing of any encoding. Only A-Z and a-z take part in case
 * folding, and only the blank splits words. The search and replace functions share TextMatchesAt
 * as their one comparison.
 */
#include "platform/byte_text.h"

#include <algorithm>

namespace orunel {

std::string LowerAscii(std::string text) {
  for (char& c : text) c = LowerAscii(c);
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool StartsWith(const std::string& text, const std::string& head) {
  // rfind with position 0 looks only at the start of the text. An empty head always matches.
  return text.rfind(head, 0) == 0;
}

bool IsOneOf(const std::string& word, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (word == w) return true;
  return false;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  // Starting with one empty item means "a,,b" gives "a", "", "b", and a trailing separator gives a
  // trailing empty item.
  std::vector<std::string> items(1);
  for (char c : text) {
    if (c == separator)
      items.emplace_back();
    else
      items.back().push_back(c);
  }
  return items;
}

std::vector<std::string> WordsBetweenBlanks(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    // find returns npos for the last word; min turns that into the text's end.
    const size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    // at lands on a blank or on the end; the next find_first_not_of then skips the whole run of
    // blanks.
    at = end;
  }
  return words;
}

std::string JoinWithBlanks(const std::vector<std::string>& words) {
  return JoinWithBlanks(words, 0, words.size());
}

std::string JoinWithBlanks(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string text;
  // to is clamped to the word count, and from >= to gives "".
  for (size_t k = from; k < to && k < words.size(); ++k) {
    if (k > from) text += ' ';
    text += words[k];
  }
  return text;
}

void AppendWithBlank(std::string& text, const std::string& word) {
  if (word.empty()) return;
  if (!text.empty()) text += ' ';
  text += word;
}

std::string_view WithoutEndMarks(std::string_view word) {
  while (!word.empty() && (word.back() == '.' || word.back() == '?')) word.remove_suffix(1);
  return word;
}

bool TextMatchesAt(const std::string& text, size_t at, std::string_view find, bool ignoreCase) {
  // Checks the length first, so a match that would run past the text's end is false rather than
  // reading out of range.
  if (find.empty() || at + find.size() > text.size()) return false;
  for (size_t k = 0; k < find.size(); ++k) {
    const char a = text[at + k];
    const char b = find[k];
    if (ignoreCase ? LowerAscii(a) != LowerAscii(b) : a != b) return false;
  }
  return true;
}

size_t FindNoCase(const std::string& text, const std::string& find, size_t start) {
  if (find.empty()) return std::string::npos;
  for (size_t at = start; at + find.size() <= text.size(); ++at)
    if (TextMatchesAt(text, at, find, true)) return at;
  return std::string::npos;
}

std::string ReplaceAll(const std::string& text, std::string_view find, std::string_view replacement,
                       bool ignoreCase) {
  if (find.empty()) return text;
  std::string result;
  size_t at = 0;
  while (at < text.size()) {
    // The replacement is never scanned again. "aaa" with find "aa" gives the replacement followed
    // by "a".
    if (TextMatchesAt(text, at, find, ignoreCase)) {
      result += replacement;
      at += find.size();
    } else {
      result.push_back(text[at++]);
    }
  }
  return result;
}

}  // namespace orunel
