#pragma once
// The rules of clause analysis that the register of rules names (engine/sentence/sentence_rules.h,
// stage "clause"). The register lies in the library above this one, so clause analysis asks it
// through this hook: whether a rule is on, and where to record what it did. The register's switches
// implement it; a clause analysis that runs without them has all rules on and records nothing.
#include <string>

namespace orunel {

enum class ClauseRule : unsigned char {
  // The tense of a verb group of two to four words (clause_tense.cpp: TwoWordRule, ThreeWordRule,
  // FourWordRule).
  VerbGroupTense,
};
inline constexpr int kClauseRuleCount = 1;

class ClauseRuleHook {
 public:
  virtual bool IsOn(ClauseRule rule) const = 0;
  virtual bool Tracing() const = 0;
  // Recorded only while tracing, and only when the rule changed something.
  virtual void Record(ClauseRule rule, const std::string& before, const std::string& after) = 0;

 protected:
  ~ClauseRuleHook() = default;
};

// All rules on and nothing recorded. It holds no state.
ClauseRuleHook& AllClauseRulesOn();

}  // namespace orunel
