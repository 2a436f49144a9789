/*
 * Supplies the default ClauseRuleHook, which reports every rule on, never traces, and drops every
 * record.
 */
#include "engine/clause/clause_rules.h"

namespace orunel {
namespace {

class AllOn final : public ClauseRuleHook {
 public:
  bool IsOn(ClauseRule) const override { return true; }
  bool Tracing() const override { return false; }
  void Record(ClauseRule, const std::string&, const std::string&) override {}
};

}  // namespace

ClauseRuleHook& AllClauseRulesOn() {
  // A function-local static, built on the first call and shared by every caller.
  static AllOn allOn;
  return allOn;
}

}  // namespace orunel
