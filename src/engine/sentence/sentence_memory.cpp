#include "engine/sentence/sentence_memory.h"

namespace orunel {
namespace {

// A lookup that failed (a damaged page, a lock) found nothing only for now.
bool LookupsFailed(const Dictionary& dictionary) {
  return dictionary.DictDb && dictionary.DictDb->ReadFailureCode() != 0;
}

}  // namespace

void SentenceMemory::Clear() {
  rows_.clear();
  senses_.clear();
  held_.clear();
}

void SentenceMemory::SeeTurn(long long turn) {
  if (turn == turn_) return;
  turn_ = turn;
  rows_.clear();
  senses_.clear();
}

LookedUpWord SentenceMemory::Rows(Dictionary& dictionary, const std::string& key, bool& carried) {
  if (const auto found = rows_.find(key); found != rows_.end()) {
    carried = true;
    return found->second;
  }
  carried = false;
  LookedUpWord word;
  word.ChoiceMeaning = HasChoiceMeaning(dictionary, LookupColumn::Eword, key);
  word.Row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, key);
  if (!word.Row) {
    word.ChoiceMeaning = HasChoiceMeaning(dictionary, LookupColumn::Altword, key);
    word.Row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Altword, key);
    word.ByAltword = word.Row.has_value();
  }
  if (!word.Row) word.UserRow = FirstWordRow(dictionary, LookupTable::User, LookupColumn::Eword, key);
  if (!LookupsFailed(dictionary)) rows_.emplace(key, word);
  return word;
}

int SentenceMemory::SenseCount(Dictionary& dictionary, const std::string& key) {
  if (const auto found = senses_.find(key); found != senses_.end()) return found->second;
  const int count = CountAmbigueRows(dictionary, key);
  if (!LookupsFailed(dictionary)) senses_.emplace(key, count);
  return count;
}

HeldReading SentenceMemory::HeldAs(const std::string& token) const {
  const auto found = held_.find(token);
  return found == held_.end() ? HeldReading::None : found->second;
}

}  // namespace orunel
