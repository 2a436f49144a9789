#pragma once
// What one translator's runs do with the register's rules (sentence_rules.h): which are switched
// off (none by default) and, when asked, the trace of each rule that changed the text, the words
// or rows, chose a frame or replaced the Tamil, with what it found and what it left.
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clause/clause_rules.h"

namespace orunel {

// One rule at work: the text, words, rows or Tamil before and after it (for a frame, the frame it
// chose).
struct RuleTraceEntry {
  std::string rule;
  std::string before;
  std::string after;
};

// The clause analysis below asks its rules (the register's stage "analysis") through the hook.
class RuleSwitches final : public ClauseRuleHook {
 public:
  // The register holds no more rules than this (a compile-time check says so); the switches are
  // one bit each, so room to grow costs nothing.
  static constexpr size_t kMaxRules = 128;

  // False for a name the register does not hold.
  bool SwitchOff(std::string_view name);
  bool SwitchOn(std::string_view name);
  void SwitchAllOn() { off_.reset(); }
  bool IsOn(size_t rule) const { return !off_.test(rule); }
  bool IsOn(ClauseRule rule) const override;

  void SetTracing(bool tracing) { tracing_ = tracing; }
  bool Tracing() const override { return tracing_; }
  const std::vector<RuleTraceEntry>& Trace() const { return trace_; }
  void ClearTrace() { trace_.clear(); }
  // Recorded only while tracing, and only when the rule changed something.
  void Record(size_t rule, const std::string& before, const std::string& after);
  void Record(ClauseRule rule, const std::string& before, const std::string& after) override;

 private:
  std::bitset<kMaxRules> off_;
  bool tracing_ = false;
  std::vector<RuleTraceEntry> trace_;
};

}  // namespace orunel
