#pragma once
// The rules of clause analysis and rendering that the register of rules names
// (engine/sentence/sentence_rules.h, stages "analysis" and "rendering"). The register lies in the
// library above this one, so these steps ask it through this hook: whether a rule is on, and where
// to record what it did. The register's switches implement it; a clause analysis or a rendering
// that runs without them has all rules on and records nothing.
#include <string>

namespace orunel {

// In the register's order: the analysis rules, then the rendering rules.
enum class ClauseRule : unsigned char {
  // analysis (clause_analysis.cpp, three_word_rotation.cpp, clause_word_classes.cpp, clause_reordering.cpp,
  // postposition_phrases.cpp, clause_tense.cpp, verb_group_reading.cpp)
  // A modal standing alone (i can, you must) gets "do", a verb to carry its tense; alone, it would
  // be read as the verb itself.
  BareModalDo,
  // "brother the king": a person's noun, "the" and a person's noun are said as "the king brother".
  ThreeWordRotation,
  // A participle or past form that acts as a noun (the eaten mango, eating mango) is read as a
  // thing, and marked to move behind the noun it qualifies where nothing plain stands before it.
  VerbFormsAsNouns,
  // A participle read as a noun's qualifier moves behind the noun it qualifies, and the phrase it
  // ends is cut off and analysed before the head that stood before it.
  ParticipleOrder,
  // The words of a clause part in Tamil order: the other words first, the verb words last, a
  // negation word after them.
  TamilWordOrder,
  // A preposition moves behind its noun phrase, as a postposition.
  PostpositionOrder,
  // The tense of a verb group of two to four words (TwoWordRule, ThreeWordRule, FourWordRule).
  VerbGroupTense,
  // After the clause's own he, she, it or a noun of one, a bare form that is also the past (hurt,
  // put) is the past: the present would have taken -s.
  BarePastThirdPerson,
  // A group of three or four that verb_group_tense does not read, auxiliaries before two words it
  // does read (will have to go): the two carry the tense, the auxiliaries before them go.
  GroupByLastTwo,
  // rendering (rendering.cpp and the render_*.cpp files beside it)
  // A demonstrative before a quantifier of its noun stands first (இந்த எல்லாப் பையன்களும்).
  QuantifierOrder,
  // A preposition, the genitive and the possessive s become the ending of the word before, or a
  // postposition after it; with no word to take it, the adverb or the postposition alone.
  PrepositionEndings,
  // These three act inside the pass of preposition_endings, which must be on for them to act.
  // "of" between a group and a count taken from it: the group takes இல், not the genitive
  // (அவற்றில் இரண்டு).
  CountFromGroup,
  // "for us and for them": each noun takes its ending and உம் in place of "and".
  CoordinatedEndings,
  // "and" between number words goes (one thousand and fifty), so that they join as one number.
  AndInNumbers,
  // The clitic உம்: "and" between words as உம் on each, and the உம் that all, each, both and
  // everyone give their noun.
  UmClitic,
  // Sound joins at word boundaries: a stop doubles, number words and a state's participle with
  // its "be" become one word.
  SoundJoins,
};
inline constexpr int kClauseRuleCount = 16;
// The first rendering rule.
inline constexpr ClauseRule kFirstRenderingRule = ClauseRule::QuantifierOrder;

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

// Runs a rule's step when the rule is on, recording what snapshot gives before and after it while
// the run traces. Rules is a ClauseRuleHook, or the register's switches with a rule's index.
template <typename Rules, typename Rule, typename Snapshot, typename Step>
void RunRuleTraced(Rules& rules, Rule rule, Snapshot snapshot, Step step) {
  if (!rules.IsOn(rule)) return;
  if (!rules.Tracing()) {
    step();
    return;
  }
  const std::string before = snapshot();
  step();
  rules.Record(rule, before, snapshot());
}

}  // namespace orunel
