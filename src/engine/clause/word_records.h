#pragma once
// The record of one translated word and the record list of the constituent being translated.
#include <optional>
#include <string>
#include <vector>

#include "dictionary/meaning_list.h"

namespace orunel {

// The record of one translated word: the meaning row chosen, its tword the Tamil produced.
using WordRecord = MeaningRow;

// A zero-based list that always ends in one spare (empty) record: after n appends it holds the
// n records at 0..n-1 and the spare at n. The spare may be written before the next append
// replaces it with a whole record.
class WordRecordList {
 public:
  WordRecordList() { Reset(); }

  // Back to one empty record (the spare).
  void Reset() { records_.assign(1, WordRecord{}); }
  // Copies the record into the spare and adds a new spare after it.
  void Append(const WordRecord& record);
  // The record appended last (index size - 2), or nullptr when nothing was appended.
  WordRecord* LastAppended();
  WordRecord& Spare() { return records_.back(); }
  // Deletes one element, shifting the later ones down; an index out of range is ignored.
  void Remove(int index);
  // Adds one more empty element at the end.
  void Grow() { records_.emplace_back(); }

  int Size() const { return static_cast<int>(records_.size()); }
  int UpperBound() const { return Size() - 1; }
  WordRecord& operator[](int index) { return records_.at(static_cast<size_t>(index)); }
  const WordRecord& operator[](int index) const { return records_.at(static_cast<size_t>(index)); }
  std::vector<WordRecord>& Items() { return records_; }
  const std::vector<WordRecord>& Items() const { return records_; }

  // The list rendered for the verb group: the kept records of the rest (without their spare),
  // every element of the verb group's list (its spare included), then one more empty element.
  static WordRecordList JoinRestAndVerbGroup(const WordRecordList& rest, const WordRecordList& verbGroup);

 private:
  std::vector<WordRecord> records_;
};

}  // namespace orunel
