#pragma once
// WordAttributes: the sentence translator's table of looked-up words, one row per word with ten
// text cells, and the predicates the lookup uses (IsApp, IsV; IsArt lives with the token helpers).
#include <array>
#include <string>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "engine/clause/placeholder_tokens.h"

namespace orunel {

enum WordAttributeColumn : int {
  kAttrWord = 0,
  kAttrVid = 1,
  kAttrNid = 2,
  kAttrEvid = 3,
  kAttrPid = 4,
  kAttrOid = 5,
  kAttrNoMeaning = 6,  // never read
  kAttrTense = 7,
  kAttrByAltword = 8,  // "1" when the word was found through altword
  kAttrWordid = 9,
};
inline constexpr int kWordAttributeColumns = 10;

class WordAttributeTable {
 public:
  using Row = std::array<std::string, kWordAttributeColumns>;

  // Rows 0 to rows - 1, every cell empty.
  void Reset(int rows) { rows_.assign(rows > 0 ? static_cast<size_t>(rows) : 0, Row{}); }
  int Rows() const { return static_cast<int>(rows_.size()); }
  bool Has(int row) const { return row >= 0 && row < Rows(); }

  // Outside the table a cell reads as "" (the number 0) and a write does nothing.
  const std::string& Text(int row, int column) const;
  // The cell as a number; a cell that holds none reads as 0.
  int Number(int row, int column) const;
  void Set(int row, int column, std::string value);
  const Row& GetRow(int row) const;
  void SetRow(int row, const Row& values);

 private:
  std::vector<Row> rows_;
};

// Whether a word can stand for an abbreviation. isMid: the word is not the last of its sentence.
// False unless the text is one blank-free piece; then true for an "SSB" token, for a word ending in
// "." in mid-sentence, and for any last word.
bool IsApp(const std::string& ApSent, bool IsMid);
// A clock time such as "5:30": digits with a colon (and perhaps a full stop), nothing else.
bool IsClockTime(const std::string& word);

// Whether table word takes the word for a verb: its first row's vid is above 0. A word the table
// lacks, or a dictionary that cannot be read, also counts as a verb.
bool IsV(Dictionary& dictionary, const std::string& Eword);

}  // namespace orunel
