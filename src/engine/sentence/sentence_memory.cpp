#include "engine/sentence/sentence_memory.h"

#include <utility>

namespace orunel {
namespace {

// A lookup that failed (a damaged page, a lock) found nothing only for now.
bool LookupsFailed(const Dictionary& dictionary) {
  return dictionary.DictDb && dictionary.DictDb->ReadFailureCode() != 0;
}

}  // namespace

const std::optional<WordRow>& SentenceMemory::KeptFirstRowOf(Dictionary& dictionary, LookupTable table,
                                                             LookupColumn column, const std::string& key) {
  for (const KeptFirstRow& kept : firstRows_)
    if (kept.table == table && kept.column == column && kept.key == key) return kept.row;
  std::optional<WordRow> row = FirstWordRow(dictionary, table, column, key);
  if (LookupsFailed(dictionary)) {
    unkeptRow_ = std::move(row);
    return unkeptRow_;
  }
  return firstRows_.emplace_back(KeptFirstRow{table, column, key, std::move(row)}).row;
}

std::optional<WordRow> SentenceMemory::FirstRow(Dictionary& dictionary, LookupTable table,
                                                LookupColumn column, const std::string& key) {
  return KeptFirstRowOf(dictionary, table, column, key);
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
  LookedUpWord rows{HasChoiceMeaning(dictionary, LookupColumn::Eword, key),
                    KeptFirstRowOf(dictionary, LookupTable::Word, LookupColumn::Eword, key), false,
                    std::nullopt};
  if (!rows.Row) {
    rows.ChoiceMeaning = HasChoiceMeaning(dictionary, LookupColumn::Altword, key);
    rows.Row = KeptFirstRowOf(dictionary, LookupTable::Word, LookupColumn::Altword, key);
    rows.ByAltword = rows.Row.has_value();
  }
  if (!rows.Row) rows.UserRow = KeptFirstRowOf(dictionary, LookupTable::User, LookupColumn::Eword, key);
  if (LookupsFailed(dictionary)) {
    unkept_ = std::move(rows);
    return unkept_;
  }
  return rows_.emplace_back(KeptRows{std::move(key), std::move(rows)}).rows;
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
