/*
 * Each answer queue adds itself to one static list when built and erases itself when destroyed, so
 * All() lists only live queues, in construction order.
 */
#include "ui/common/answer_queue.h"

#include <algorithm>

namespace orunel {
namespace {

std::vector<AnswerQueueBase*>& Registry() {
  static std::vector<AnswerQueueBase*> queues;
  return queues;
}

}  // namespace

AnswerQueueBase::AnswerQueueBase(std::string name) : name_(std::move(name)) {
  Registry().push_back(this);
}

AnswerQueueBase::~AnswerQueueBase() {
  std::erase(Registry(), this);
}

const std::vector<AnswerQueueBase*>& AnswerQueueBase::All() {
  return Registry();
}

}  // namespace orunel
