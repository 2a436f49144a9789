#include "engine/sentence/sentence_memory.h"

#include <utility>

namespace orunel {
namespace {

// A lookup that failed (a damaged page, a lock) found nothing only for now.
bool LookupsFailed(const Dictionary& dictionary) {
  return dictionary.DictDb && dictionary.DictDb->ReadFailureCode() != 0;
}

}  // namespace

// The rows read where they are kept, not moved there.
SentenceMemory::KeptRows::KeptRows(std::string word, Dictionary& dictionary)
    : key(std::move(word)),
      rows{HasChoiceMeaning(dictionary, LookupColumn::Eword, key),
           FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, key), false, std::nullopt} {
  if (!rows.Row) {
    rows.ChoiceMeaning = HasChoiceMeaning(dictionary, LookupColumn::Altword, key);
    rows.Row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Altword, key);
    rows.ByAltword = rows.Row.has_value();
  }
  if (!rows.Row) rows.UserRow = FirstWordRow(dictionary, LookupTable::User, LookupColumn::Eword, key);
}

const std::optional<WordRow>* SentenceMemory::KeptRows::FirstRowAsked(LookupTable table,
                                                                      LookupColumn column) const {
  static const std::optional<WordRow> none;
  // The lookup asks word by eword, then by altword where eword gave none, then user where both did.
  if (table == LookupTable::Word && column == LookupColumn::Eword) return rows.ByAltword ? &none : &rows.Row;
  if (table == LookupTable::Word && column == LookupColumn::Altword && (rows.ByAltword || !rows.Row))
    return &rows.Row;
  if (table == LookupTable::User && column == LookupColumn::Eword && !rows.Row) return &rows.UserRow;
  return nullptr;
}

const std::optional<WordRow>& SentenceMemory::FirstRow(Dictionary& dictionary, LookupTable table,
                                                       LookupColumn column, const std::string& key) {
  // A word the lookup asked for: its answers are kept with its rows.
  for (const KeptRows& kept : rows_) {
    if (kept.key != key) continue;
    if (const std::optional<WordRow>* asked = kept.FirstRowAsked(table, column)) return *asked;
    break;
  }
  for (const KeptFirstRow& kept : firstRows_)
    if (kept.table == table && kept.column == column && kept.key == key) return kept.row;
  std::optional<WordRow> row = FirstWordRow(dictionary, table, column, key);
  if (LookupsFailed(dictionary)) {
    unkeptRow_ = std::move(row);
    return unkeptRow_;
  }
  return firstRows_.emplace_back(KeptFirstRow{table, column, key, std::move(row)}).row;
}

void SentenceMemory::Clear() {
  rows_.clear();
  firstRows_.clear();
  if (!held_.empty()) held_.clear();
}

void SentenceMemory::SeeTurn(long long turn) {
  if (turn == turn_) return;
  turn_ = turn;
  rows_.clear();
  firstRows_.clear();
}

const LookedUpWord& SentenceMemory::Rows(Dictionary& dictionary, std::string key, bool& carried) {
  for (const KeptRows& kept : rows_) {
    if (kept.key == key) {
      carried = true;
      return kept.rows;
    }
  }
  carried = false;
  KeptRows& kept = rows_.emplace_back(std::move(key), dictionary);
  if (!LookupsFailed(dictionary)) return kept.rows;
  unkept_ = std::move(kept.rows);
  rows_.pop_back();
  return unkept_;
}

int SentenceMemory::SenseCount(Dictionary& dictionary, const std::string& key) {
  // Asked right after the word's rows, as a rule: the last entry first.
  for (auto kept = rows_.rbegin(); kept != rows_.rend(); ++kept) {
    if (kept->key != key) continue;
    if (kept->senseCount < 0) {
      const int count = CountAmbigueRows(dictionary, key);
      if (LookupsFailed(dictionary)) return count;
      kept->senseCount = count;
    }
    return kept->senseCount;
  }
  return CountAmbigueRows(dictionary, key);
}

HeldReading SentenceMemory::HeldAs(const std::string& token) const {
  const auto found = held_.find(token);
  return found == held_.end() ? HeldReading::None : found->second;
}

}  // namespace orunel
