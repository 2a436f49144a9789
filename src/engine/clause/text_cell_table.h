#pragma once
// A growable table of entries, each a fixed number of text cells, that never reads or writes out of
// bounds: a cell outside the table reads as "" (the number 0) and a write to it does nothing. The
// clause analysis and the sentence translator keep their per-word attributes in such tables.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace orunel {

// A cell that holds no number (empty, or outside the table) reads as 0.
int ParsedCellNumber(const std::string& cell);
// The rules read a row's codes many times a sentence, and most cells are empty or one digit: those
// are read here, without a call.
inline int CellNumber(const std::string& cell) {
  if (cell.empty()) return 0;
  if (cell.size() == 1 && cell[0] >= '0' && cell[0] <= '9') return cell[0] - '0';
  return ParsedCellNumber(cell);
}

template <int Fields>
class TextCellTable {
 public:
  using Entry = std::array<std::string, Fields>;

  // Entries 0 to entries - 1, every cell empty.
  void Reset(int entries) {
    entries_.clear();
    Resize(entries);
  }
  void Resize(int entries) { entries_.resize(entries > 0 ? static_cast<size_t>(entries) : 0); }
  int Count() const { return static_cast<int>(entries_.size()); }
  int LastIndex() const { return Count() - 1; }
  bool Has(int entry) const { return entry >= 0 && entry < Count(); }

  const std::string& Text(int entry, int field) const {
    static const std::string empty;
    if (!Has(entry) || field < 0 || field >= Fields) return empty;
    return entries_[static_cast<size_t>(entry)][static_cast<size_t>(field)];
  }
  int Number(int entry, int field) const { return CellNumber(Text(entry, field)); }
  void Set(int entry, int field, std::string value) {
    if (std::string* cell = CellPointer(entry, field)) *cell = std::move(value);
  }
  void SetNumber(int entry, int field, int value) { Set(entry, field, std::to_string(value)); }

  // A whole entry; an empty one outside the table.
  const Entry& Get(int entry) const {
    static const Entry empty{};
    return Has(entry) ? entries_[static_cast<size_t>(entry)] : empty;
  }
  void Put(int entry, const Entry& values) {
    if (Has(entry)) entries_[static_cast<size_t>(entry)] = values;
  }
  void Swap(int a, int b) {
    if (Has(a) && Has(b)) std::swap(entries_[static_cast<size_t>(a)], entries_[static_cast<size_t>(b)]);
  }
  // The cell itself, for callers that write a value back through it; nullptr outside the table.
  std::string* CellPointer(int entry, int field) {
    if (!Has(entry) || field < 0 || field >= Fields) return nullptr;
    return &entries_[static_cast<size_t>(entry)][static_cast<size_t>(field)];
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace orunel
