#pragma once
// Test text that writes the engine's marks by the keys of their dictionary rows ("me ofor",
// "howmany books") and phrase codes as they stand ("wrd000001"): WithMarks turns each such word into
// the marked word the engine puts into a sentence, so that tables of cases stay readable.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/clause/marks.h"

namespace orunel::testing {

namespace marked_words_detail {

template <typename Mark>
void AddMarks(std::vector<std::string>& marked) {
  for (int index = 1;; ++index) {
    const std::string word = MarkWord(static_cast<Mark>(index));
    if (word.empty()) return;
    marked.push_back(word);
  }
}

// A code the phrase form writes: "wrd", "pap" or "time", digits, and an "s" of a plural at most.
inline bool IsPhraseCode(const std::string& word) {
  for (const char* prefix : {"wrd", "pap", "time"}) {
    const std::string start = prefix;
    if (word.compare(0, start.size(), start) != 0) continue;
    std::string rest = word.substr(start.size());
    if (!rest.empty() && rest.back() == 's') rest.pop_back();
    if (rest.empty()) return false;
    for (char c : rest)
      if (c < '0' || c > '9') return false;
    return true;
  }
  return false;
}

inline std::string Marked(const std::string& word) {
  static const std::vector<std::string> marks = [] {
    std::vector<std::string> all;
    AddMarks<CaseMark>(all);
    AddMarks<ClauseMark>(all);
    AddMarks<PhraseMark>(all);
    return all;
  }();
  for (const std::string& mark : marks)
    if (DictionaryKey(mark) == word) return mark;
  return IsPhraseCode(word) ? PhraseIdWord(word, "") : word;
}

}  // namespace marked_words_detail

// The text with each word between blanks that is a mark's key or a phrase code marked; the blanks
// stay as they are.
inline std::string WithMarks(const std::string& text) {
  std::string result;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      result += ' ';
      ++at;
      continue;
    }
    const size_t end = std::min(text.find(' ', at), text.size());
    result += marked_words_detail::Marked(text.substr(at, end - at));
    at = end;
  }
  return result;
}

// The text with every marked word written by its key again.
inline std::string WithoutMarks(std::string text) {
  std::erase(text, MarkWord(CaseMark::For)[0]);  // the byte that opens every marked word
  return text;
}

inline std::vector<std::string> WithMarks(std::vector<std::string> words) {
  for (std::string& word : words) word = WithMarks(word);
  return words;
}

}  // namespace orunel::testing
