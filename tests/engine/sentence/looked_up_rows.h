#pragma once
// Builds the looked-up state of a sentence by hand for the tests of the phases after the lookup:
// one text per row, "word vid nid evid pid oid tense altword wordid" (the last two may be left
// out). A row given as a word alone stands for a word the lookup gave no row: its cells are empty.
#include <sstream>
#include <string>
#include <vector>

#include "engine/sentence/sentence_call.h"

namespace orunel::testing {

struct LookedUp {
  SentenceCall call;
  std::vector<std::string> words;
};

inline LookedUp Rows(const std::vector<std::string>& rows) {
  LookedUp out;
  out.call.WordAttributes.Reset(static_cast<int>(rows.size()));
  out.call.VerbNounFlags.assign(rows.size(), false);
  for (size_t r = 0; r < rows.size(); ++r) {
    std::istringstream in(rows[r]);
    std::string cell;
    int column = 0;
    while (in >> cell && column < kWordAttributeColumns) {
      if (column == kAttrNoMeaning) ++column;
      out.call.WordAttributes.Set(static_cast<int>(r), column++, cell);
    }
    if (column > 1) {
      if (out.call.WordAttributes.Text(static_cast<int>(r), kAttrByAltword).empty())
        out.call.WordAttributes.Set(static_cast<int>(r), kAttrByAltword, "0");
      out.call.WordRowCount = static_cast<int>(r) + 1;
    }
    std::istringstream first(rows[r]);
    std::string word;
    first >> word;
    out.words.push_back(word);
    if (column <= 1) out.call.WordAttributes.Set(static_cast<int>(r), kAttrWord, "");
  }
  return out;
}

}  // namespace orunel::testing
