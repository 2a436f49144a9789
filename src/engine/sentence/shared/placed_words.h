#pragma once
// Words of a clause with the looked-up row of each: a word's place among the sentence's words is
// its row, so a rule that cuts, joins or skips words carries each word's row along with it and
// asks the row categories by that row. A word of the same text elsewhere in the sentence may have
// been read otherwise (a verb here, a noun there); its text never finds its row.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace orunel {

// No looked-up row: a word a rule put in (the "may" of "let us", the "not" of a leading "no").
inline constexpr int kNoRow = -1;

struct PlacedWords {
  std::vector<std::string> words;
  std::vector<int> rows;  // at the same index as words

  size_t size() const { return words.size(); }
  bool empty() const { return words.empty(); }
  const std::string& operator[](size_t i) const { return words[i]; }
  int RowAt(size_t i) const { return i < rows.size() ? rows[i] : kNoRow; }

  void Add(std::string word, int row) {
    words.push_back(std::move(word));
    rows.push_back(row);
  }
  // The words from `from` up to (not including) `to`, with their rows.
  PlacedWords Slice(size_t from, size_t to) const {
    to = std::min(to, words.size());
    from = std::min(from, to);
    PlacedWords slice;
    slice.words.assign(words.begin() + static_cast<std::ptrdiff_t>(from),
                       words.begin() + static_cast<std::ptrdiff_t>(to));
    for (size_t i = from; i < to; ++i) slice.rows.push_back(RowAt(i));
    return slice;
  }
  PlacedWords From(size_t from) const { return Slice(from, words.size()); }
  void Append(const PlacedWords& more) {
    for (size_t i = 0; i < more.size(); ++i) Add(more.words[i], more.RowAt(i));
  }
};

}  // namespace orunel
