/*
 * Keeps every record list in its shape of appended records followed by one spare, through appends,
 * removals and the join of rest and verb group.
 */
#include "engine/clause/word_records.h"

namespace orunel {

void WordRecordList::Append(const WordRecord& record) {
  // A list emptied through Items() has no spare, so one is made before back() is written.
  if (records_.empty()) records_.emplace_back();
  records_.back() = record;
  records_.emplace_back();
}

WordRecord* WordRecordList::LastAppended() {
  // With fewer than two elements only the spare exists; after two appends, size 3, index 1 is
  // returned.
  if (records_.size() < 2) return nullptr;
  return &records_[records_.size() - 2];
}

void WordRecordList::Remove(int index) {
  if (index < 0 || index >= Size()) return;
  records_.erase(records_.begin() + index);
}

WordRecordList WordRecordList::JoinRestAndVerbGroup(const WordRecordList& rest,
                                                    const WordRecordList& verbGroup) {
  WordRecordList joined;
  // The constructor's spare is dropped so that the join decides the length alone.
  joined.records_.clear();
  // The rest's spare is left out: the verb group's first record takes its place.
  if (rest.Size() > 1) joined.records_.assign(rest.records_.begin(), rest.records_.end() - 1);
  joined.records_.insert(joined.records_.end(), verbGroup.records_.begin(), verbGroup.records_.end());
  joined.records_.emplace_back();
  return joined;
}

}  // namespace orunel
