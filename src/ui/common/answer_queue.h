#pragma once
// The answers a test prepares for the dialogs the code under test will show: while a queue holds
// answers, the next dialog of its kind takes one instead of waiting for a user, and records what it
// was asked for the test to read. Every queue is listed in one registry, so that the test program
// empties them all after each test and fails a test that left answers unused.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orunel {

// A queue as the registry sees it.
class AnswerQueueBase {
 public:
  AnswerQueueBase(const AnswerQueueBase&) = delete;
  AnswerQueueBase& operator=(const AnswerQueueBase&) = delete;

  // The kind of dialog the queue answers ("MessageBox", ...).
  const std::string& Name() const { return name_; }
  // Answers queued and not taken yet.
  virtual std::size_t Unused() const = 0;
  // Drops the queued answers and what the answered dialogs were asked.
  virtual void Reset() = 0;

  // Every queue that exists, in the order they were made.
  static const std::vector<AnswerQueueBase*>& All();

 protected:
  explicit AnswerQueueBase(std::string name);
  virtual ~AnswerQueueBase();

 private:
  std::string name_;
};

// What a queue records of each answered dialog when its dialogs record nothing.
struct NothingAsked {};

template <class Answer, class Asked = NothingAsked>
class AnswerQueue final : public AnswerQueueBase {
 public:
  explicit AnswerQueue(std::string name) : AnswerQueueBase(std::move(name)) {}
  ~AnswerQueue() override = default;

  void Push(Answer answer) { answers_.push_back(std::move(answer)); }
  bool Empty() const { return answers_.empty(); }
  // The next answer, taken off the queue, with what its dialog was asked; nothing when no answer is
  // queued (the dialog is then shown to the user).
  std::optional<Answer> Take(Asked asked = {}) {
    if (answers_.empty()) return std::nullopt;
    std::optional<Answer> answer(std::move(answers_.front()));
    answers_.pop_front();
    asked_.push_back(std::move(asked));
    return answer;
  }
  // What the answered dialogs were asked since the last call.
  std::vector<Asked> TakeAsked() { return std::exchange(asked_, {}); }

  std::size_t Unused() const override { return answers_.size(); }
  void Reset() override {
    answers_.clear();
    asked_.clear();
  }

 private:
  std::deque<Answer> answers_;
  std::vector<Asked> asked_;
};

}  // namespace orunel
