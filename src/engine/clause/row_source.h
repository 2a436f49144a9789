#pragma once
// Where clause analysis and word translation ask for the first row of a table for a word: the
// dictionary itself, or what the sentence being translated has asked of it already (the sentence
// translator's memory of its rows), so that a word the sentence looked up is not asked again for
// each clause and each constituent it stands in.
#include <optional>
#include <string>
#include <utility>

#include "dictionary/dictionary_db.h"
#include "dictionary/word_lookups.h"

namespace orunel {

class RowSource {
 public:
  // The first row of the table whose column holds key, as FirstWordRow gives it.
  virtual std::optional<WordRow> FirstRow(LookupTable table, LookupColumn column, const std::string& key) = 0;

 protected:
  ~RowSource() = default;
};

// The first row, from source where one is set, else from the dictionary.
inline std::optional<WordRow> FirstRowFrom(RowSource* source, Dictionary& dictionary, LookupTable table,
                                           LookupColumn column, const std::string& key) {
  return source ? source->FirstRow(table, column, key) : FirstWordRow(dictionary, table, column, key);
}

// FindWordRow's search (word by eword, by altword, then user), from source where one is set.
inline WordSearch FindWordRowFrom(RowSource* source, Dictionary& dictionary, const std::string& word) {
  if (!source) return FindWordRow(dictionary, word);
  if (auto row = source->FirstRow(LookupTable::Word, LookupColumn::Eword, word))
    return {std::move(row), false};
  if (auto row = source->FirstRow(LookupTable::Word, LookupColumn::Altword, word))
    return {std::move(row), true};
  return {source->FirstRow(LookupTable::User, LookupColumn::Eword, word), false};
}

}  // namespace orunel
