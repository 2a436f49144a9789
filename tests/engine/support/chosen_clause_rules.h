#pragma once
// A stand-in for the register's switches below it (engine/clause/clause_rules.h): only the rules
// it is given are on, and it keeps the trace of what they did, so that a test runs one rule of
// clause analysis or rendering alone, or beside the rules it needs.
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/clause/clause_rules.h"

namespace orunel::testing {

class ChosenClauseRules final : public ClauseRuleHook {
 public:
  struct Entry {
    ClauseRule rule;
    std::string before;
    std::string after;
  };

  explicit ChosenClauseRules(std::initializer_list<ClauseRule> on = {}) : on_(on) {}
  void SwitchOn(ClauseRule rule) { on_.insert(rule); }
  // Whether the trace holds an entry of the rule.
  bool Traced(ClauseRule rule) const {
    for (const Entry& entry : trace)
      if (entry.rule == rule) return true;
    return false;
  }

  bool IsOn(ClauseRule rule) const override { return on_.count(rule) > 0; }
  bool Tracing() const override { return true; }
  void Record(ClauseRule rule, const std::string& before, const std::string& after) override {
    if (before != after) trace.push_back({rule, before, after});
  }

  std::vector<Entry> trace;

 private:
  std::set<ClauseRule> on_;
};

}  // namespace orunel::testing
