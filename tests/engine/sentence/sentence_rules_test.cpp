// The register of rules: its names and stages, the README's pipeline list beside it, switching a
// rule off by name, and the trace of a run, with the shipped dictionary.
#include "engine/sentence/sentence_rules.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/sentence/shipped_sentence_fixture.h"
#include "engine/support/shipped_lexicon.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

std::vector<std::string> RegisterNames() {
  std::vector<std::string> names;
  for (const RegisteredRule& rule : RuleRegister()) names.emplace_back(rule.name);
  return names;
}

TEST(RuleRegisterTest, EachRuleOnceAndTheStagesInRunOrder) {
  const std::vector<std::string> names = RegisterNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  EXPECT_LE(names.size(), RuleSwitches::kMaxRules);
  const auto rules = RuleRegister();
  for (size_t k = 1; k < rules.size(); ++k)
    EXPECT_LE(rules[k - 1].stage, rules[k].stage)
        << rules[k].name << " runs before a rule of an earlier stage";
  for (size_t k = 0; k < rules.size(); ++k) EXPECT_EQ(RuleIndexNamed(rules[k].name), k) << rules[k].name;
  EXPECT_EQ(RuleIndexNamed("no_such_rule"), std::nullopt);
  EXPECT_EQ(rules.front().stage, RuleStage::Text);
  EXPECT_EQ(rules.back().stage, RuleStage::Output);
}

// The README's pipeline section lists the register, stage by stage: "- stage: ..." and under it
// "  - `name`: ...", in the register's order.
TEST(RuleRegisterTest, TheReadmesPipelineIsTheRegister) {
  std::ifstream in(std::string(ORUNEL_TEST_SOURCE_DIR) + "/src/engine/README.md");
  ASSERT_TRUE(in) << "src/engine/README.md";
  std::vector<std::string> listed;
  std::vector<std::string> stages;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) {
      inSection = line == "## The pipeline: the register of rules";
      continue;
    }
    if (!inSection) continue;
    if (line.rfind("  - `", 0) == 0) {
      const size_t end = line.find('`', 5);
      if (end != std::string::npos) listed.push_back(line.substr(5, end - 5));
    } else if (line.rfind("- ", 0) == 0) {
      stages.push_back(line.substr(2, line.find(':') - 2));
    }
  }
  EXPECT_EQ(listed, RegisterNames());
  std::vector<std::string> registerStages;
  for (const RegisteredRule& rule : RuleRegister())
    if (registerStages.empty() || registerStages.back() != StageName(rule.stage))
      registerStages.emplace_back(StageName(rule.stage));
  EXPECT_EQ(stages, registerStages);
}

TEST(RuleSwitchesTest, AllOnUntilSwitchedOffByName) {
  RuleSwitches rules;
  for (size_t k = 0; k < RuleRegister().size(); ++k) EXPECT_TRUE(rules.IsOn(k));
  EXPECT_FALSE(rules.SwitchOff("no_such_rule"));
  ASSERT_TRUE(rules.SwitchOff("contractions"));
  const size_t contractions = *RuleIndexNamed("contractions");
  EXPECT_FALSE(rules.IsOn(contractions));
  EXPECT_TRUE(rules.IsOn(*RuleIndexNamed("comma_and")));
  ASSERT_TRUE(rules.SwitchOn("contractions"));
  EXPECT_TRUE(rules.IsOn(contractions));
  rules.SwitchOff("comma_and");
  rules.SwitchAllOn();
  EXPECT_TRUE(rules.IsOn(*RuleIndexNamed("comma_and")));
}

TEST(RuleSwitchesTest, TheTextStageRunsWhatIsOnAndTracesWhatChanged) {
  const Lexicon& lexicon = ShippedDictionaryLexicon();
  RuleSwitches rules;
  rules.SetTracing(true);
  std::string sentence = "he doesnt know, she knows";
  RunTextRules(rules, lexicon, sentence);
  EXPECT_EQ(sentence, "he does not know and  she knows");
  ASSERT_EQ(rules.Trace().size(), 2u);
  EXPECT_EQ(rules.Trace()[0].rule, "contractions");
  EXPECT_EQ(rules.Trace()[0].before, "he doesnt know, she knows");
  EXPECT_EQ(rules.Trace()[0].after, "he does not know, she knows");
  EXPECT_EQ(rules.Trace()[1].rule, "comma_and");

  RuleSwitches off;
  off.SwitchOff("comma_and");
  std::string kept = "he doesnt know, she knows";
  RunTextRules(off, lexicon, kept);
  EXPECT_EQ(kept, "he does not know, she knows");
  EXPECT_TRUE(off.Trace().empty()) << "a run that is not traced records nothing";
}

using SentenceRulesTest = ShippedSentenceTest;

TEST_F(SentenceRulesTest, TheTraceNamesTheRulesThatChangedTheSentence) {
  const std::vector<RuleTraceEntry> trace = TraceOf("I need a book.");
  // The frame rule is the last before clause analysis and rendering, whose rules follow it.
  const auto frame = std::find_if(trace.begin(), trace.end(),
                                  [](const RuleTraceEntry& entry) { return entry.rule == "case_frames"; });
  ASSERT_NE(frame, trace.end());
  EXPECT_EQ(frame->after, "dative-need");
  for (auto after = frame + 1; after != trace.end(); ++after) {
    const RuleStage stage = RuleRegister()[*RuleIndexNamed(after->rule)].stage;
    EXPECT_TRUE(stage == RuleStage::Analysis || stage == RuleStage::Rendering) << after->rule;
  }
  EXPECT_TRUE(RuleWorks("She told the teacher the news.", "addressee"));
  EXPECT_TRUE(RuleWorks("He doesnt eat rice.", "contractions"));
  EXPECT_TRUE(RuleWorks("There is a book on the table.", "existential_clauses"));
  EXPECT_FALSE(RuleWorks("He doesnt eat rice.", "case_frames"));
  // The rules that act inside a step: the words stage's "as X as" and held times, phrase matching's
  // ability phrase, the frame group's half that keeps its copula (and names no frame it drops),
  // and clause analysis below the register.
  EXPECT_TRUE(RuleWorks("He is as tall as his brother.", "as_as"));
  EXPECT_TRUE(RuleWorks("He came at 10 o'clock.", "held_times"));
  EXPECT_TRUE(RuleWorks("Can you swim?", "ability_phrase"));
  EXPECT_TRUE(RuleWorks("He was hungry and ate the bread.", "copula_in_halves"));
  EXPECT_FALSE(RuleWorks("He was hungry and ate the bread.", "adjective_frames"));
  EXPECT_TRUE(RuleWorks("I am eating rice.", "verb_group_tense"));
  EXPECT_FALSE(RuleWorks("I eat rice.", "verb_group_tense"));
  // The link of a compound sentence, and the word order and rendering below the register.
  EXPECT_TRUE(RuleWorks("I waited until he came.", "compound_links"));
  EXPECT_FALSE(RuleWorks("I waited.", "compound_links"));
  EXPECT_TRUE(RuleWorks("He is so weak that he cannot walk.", "so_that_very"));
  EXPECT_FALSE(RuleWorks("He is so weak.", "so_that_very"));
  EXPECT_TRUE(RuleWorks("He went to school.", "tamil_word_order"));
  EXPECT_TRUE(RuleWorks("He went to school.", "postposition_order"));
  EXPECT_TRUE(RuleWorks("He went to school.", "preposition_endings"));
  EXPECT_TRUE(RuleWorks("He went to school.", "sound_joins"));
  EXPECT_TRUE(RuleWorks("All these boys came.", "quantifier_order"));
  EXPECT_TRUE(RuleWorks("The boy and the girl came.", "um_clitic"));
  EXPECT_FALSE(RuleWorks("The boy came.", "um_clitic"));
  // The trace is asked for: a run without it records nothing, and the translation is the same.
  const std::string traced = TranslateText("I need a book.");
  engine_.Rules().ClearTrace();
  EXPECT_EQ(TranslateText("I need a book."), traced);
  EXPECT_TRUE(engine_.Rules().Trace().empty());
}

// Clause analysis lies below the register and asks it through the hook: switched off by name, the
// tense of a verb group is left unread.
TEST_F(SentenceRulesTest, AClauseRuleIsSwitchedOffThroughTheRegister) {
  const std::string read = TranslateText("I am eating rice.");
  ASSERT_TRUE(engine_.Rules().SwitchOff("verb_group_tense"));
  EXPECT_FALSE(engine_.Rules().IsOn(ClauseRule::VerbGroupTense));
  EXPECT_NE(TranslateText("I am eating rice."), read);
  engine_.Rules().SwitchAllOn();
  EXPECT_TRUE(engine_.Rules().IsOn(ClauseRule::VerbGroupTense));
  EXPECT_EQ(TranslateText("I am eating rice."), read);
}

TEST_F(SentenceRulesTest, ARuleSwitchedOffLeavesItsWorkUndone) {
  const std::string framed = TranslateText("I need a book.");
  ASSERT_TRUE(engine_.Rules().SwitchOff("case_frames"));
  const std::string unframed = TranslateText("I need a book.");
  EXPECT_NE(unframed, framed);
  EXPECT_FALSE(RuleWorks("I need a book.", "case_frames"));
  engine_.Rules().SwitchAllOn();
  EXPECT_EQ(TranslateText("I need a book."), framed);
}

}  // namespace
}  // namespace orunel::testing
