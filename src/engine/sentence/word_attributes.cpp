/*
 * Gives the word attribute table its bounds-checked cell reads and writes, and three word
 * predicates: abbreviation candidate, clock time, and verb as the dictionary's word table says.
 * Reads outside the table return shared empty values, so callers can probe neighbouring rows
 * without checking first.
 */
#include "engine/sentence/word_attributes.h"

#include "engine/clause/attribute_table.h"
#include "engine/clause/english_text.h"

namespace orunel {
namespace {
// Shared empty cell and row, returned by reference for reads outside the table.
const std::string kEmpty;
const WordAttributeTable::Row kEmptyRow{};
}  // namespace

const std::string& WordAttributeTable::Text(int row, int column) const {
  if (!Has(row) || column < 0 || column >= kWordAttributeColumns) return kEmpty;
  return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

int WordAttributeTable::Number(int row, int column) const {
  return CellNumber(Text(row, column));
}

void WordAttributeTable::Set(int row, int column, std::string value) {
  if (!Has(row) || column < 0 || column >= kWordAttributeColumns) return;
  rows_[static_cast<size_t>(row)][static_cast<size_t>(column)] = std::move(value);
}

const WordAttributeTable::Row& WordAttributeTable::GetRow(int row) const {
  return Has(row) ? rows_[static_cast<size_t>(row)] : kEmptyRow;
}

void WordAttributeTable::SetRow(int row, const Row& values) {
  if (Has(row)) rows_[static_cast<size_t>(row)] = values;
}

bool IsApp(const std::string& ApSent, bool IsMid) {
  if (ApSent.empty() || ApSent.find(' ') != std::string::npos) return false;
  if (StartsWith(ApSent, "SSB")) return true;
  // Example: "etc." in mid-sentence passes. "etc" in mid-sentence fails, but as the last word it
  // passes.
  if (EndsWith(ApSent, ".") && IsMid) return true;
  return !IsMid;
}

bool IsClockTime(const std::string& word) {
  if (word.find(':') == std::string::npos) return false;
  // Example: "5:30" passes, "5:3a" fails on the letter, and "530" already failed for lacking a
  // colon.
  for (char c : word)
    if (!(c >= '0' && c <= '9') && c != ':' && c != '.') return false;
  return true;
}

bool IsV(Dictionary& dictionary, const std::string& Eword) {
  if (!dictionary.DictDb) return true;
  // ORDER BY rowid makes the word's first row decide.
  Recordset rows =
      dictionary.DictDb->OpenRecordset("SELECT vid FROM word WHERE eword = ? ORDER BY rowid", {Eword});
  if (rows.Bof()) return true;
  return rows.Field(0).AsInt() > 0;
}

}  // namespace orunel
