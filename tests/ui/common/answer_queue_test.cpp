// The answer queues of the dialog wrappers: answers in order with what each answered dialog was
// asked, and the check after each test that fails a test leaving answers unused.
#include "ui/common/answer_queue.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/answer_queue_check.h"

namespace orunel::testing {
namespace {

bool Registered(const AnswerQueueBase& queue) {
  const auto& all = AnswerQueueBase::All();
  return std::find(all.begin(), all.end(), &queue) != all.end();
}

TEST(AnswerQueueTest, AnswersComeInOrderAndRecordWhatTheirDialogsWereAsked) {
  AnswerQueue<int, std::string> queue("Numbers");
  queue.Push(1);
  queue.Push(2);
  EXPECT_EQ(queue.Unused(), 2u);
  EXPECT_EQ(queue.Take("first"), 1);
  EXPECT_EQ(queue.Take("second"), 2);
  EXPECT_EQ(queue.Take("shown to the user"), std::nullopt) << "an empty queue answers nothing";
  EXPECT_EQ(queue.TakeAsked(), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(queue.TakeAsked().empty());
  EXPECT_TRUE(queue.Empty());
}

TEST(AnswerQueueTest, AQueueIsListedWhileItExists) {
  const AnswerQueueBase* seen = nullptr;
  {
    AnswerQueue<int> queue("Short-lived");
    seen = &queue;
    EXPECT_TRUE(Registered(queue));
    EXPECT_EQ(queue.Name(), "Short-lived");
  }
  const auto& all = AnswerQueueBase::All();
  EXPECT_EQ(std::find(all.begin(), all.end(), seen), all.end());
}

TEST(AnswerQueueTest, UnusedAnswersFailTheTestNamingTheQueueAndAllQueuesAreEmptied) {
  AnswerQueue<int, std::string> used("Used");
  AnswerQueue<int> left("Left");
  used.Push(1);
  used.Take("asked");
  left.Push(1);
  left.Push(2);
  EXPECT_NONFATAL_FAILURE(ExpectQueuedAnswersUsed(), "Left: 2 queued answers never used");
  EXPECT_EQ(left.Unused(), 0u);
  EXPECT_TRUE(used.TakeAsked().empty()) << "what was asked is dropped too";
  ExpectQueuedAnswersUsed();  // nothing left: no failure
}

}  // namespace
}  // namespace orunel::testing
