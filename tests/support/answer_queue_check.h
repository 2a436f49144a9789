#pragma once
// Every test of a UI test program starts with empty answer queues: after each test the queues are
// emptied, and a test that left queued answers unused fails, naming the queue and how many were
// left (an answer queued for a dialog that never opened hides a behaviour the test meant to see).
#include <gtest/gtest.h>

#include "ui/common/answer_queue.h"

namespace orunel::testing {

// Fails the running test for each queue that still holds answers, then empties every queue and what
// its answered dialogs were asked. A test of several rounds may call it between them.
inline void ExpectQueuedAnswersUsed() {
  for (AnswerQueueBase* queue : AnswerQueueBase::All()) {
    if (const std::size_t unused = queue->Unused(); unused > 0)
      ADD_FAILURE() << queue->Name() << ": " << unused << " queued answer" << (unused == 1 ? "" : "s")
                    << " never used";
    queue->Reset();
  }
}

// Runs ExpectQueuedAnswersUsed after each test; OnTestEnd still counts failures to the test.
class AnswerQueueCheck final : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { ExpectQueuedAnswersUsed(); }
};

}  // namespace orunel::testing
