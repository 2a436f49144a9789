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

void SentenceMemory::Clear() {
  rows_.clear();
  if (!held_.empty()) held_.clear();
}

void SentenceMemory::SeeTurn(long long turn) {
  if (turn == turn_) return;
  turn_ = turn;
  rows_.clear();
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
