// Everyday sentences through the Translate command with the shipped dictionary, against their
// expected Tamil: one test per register rule the sentences guard and per topic they show (each
// sentence translated alone), each rule's sentences with the rule off, and all of them as one text.
// --gtest_filter='*/case_frames' runs one rule's sentences.
#include "engine/sentence/everyday_sentences.h"

#include <set>
#include <string>
#include <vector>

#include "engine/sentence/sentence_rules.h"
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using EverydaySentencesTest = ShippedSentenceTest;

// The register's rules, in run order.
std::vector<std::string> RegisterNames() {
  std::vector<std::string> names;
  for (const RegisteredRule& rule : RuleRegister()) names.emplace_back(rule.name);
  return names;
}

TEST_F(EverydaySentencesTest, EverySentenceNamesRegisterRulesAndKnownTopics) {
  const std::vector<GoldenSentence> sentences = ReadGoldenSentences();
  ASSERT_GE(sentences.size(), 900u);
  const std::vector<std::string> ruleNames = RegisterNames();
  const std::set<std::string> rules(ruleNames.begin(), ruleNames.end());
  const std::vector<std::string> topicNames = GoldenTopicNames();
  const std::set<std::string> topics(topicNames.begin(), topicNames.end());
  std::set<std::string> named;
  for (const GoldenSentence& s : sentences) {
    for (const std::string& rule : s.rules) {
      EXPECT_TRUE(rules.count(rule)) << "everyday_sentences.tsv:" << s.line << ": '" << rule
                                     << "' is no rule of the register";
      named.insert(rule);
    }
    for (const std::string& topic : s.topics) {
      EXPECT_TRUE(topics.count(topic))
          << "everyday_sentences.tsv:" << s.line << ": unknown topic '" << topic << "'";
      named.insert(topic);
    }
  }
  // A rule or topic that no sentence names would be a test that checks nothing.
  for (const std::string& rule : rules) EXPECT_TRUE(named.count(rule)) << "no sentence guards " << rule;
  for (const std::string& topic : topics) EXPECT_TRUE(named.count(topic)) << "no sentence shows " << topic;
}

class GoldenRuleTest : public ShippedSentenceTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(GoldenRuleTest, EachSentenceTranslatesToItsTamil) {
  const std::string& rule = GetParam();
  int count = 0;
  for (const GoldenSentence& s : ReadGoldenSentences()) {
    if (!s.Guards(rule)) continue;
    SCOPED_TRACE("everyday_sentences.tsv:" + std::to_string(s.line) + " [" + rule + "] " + s.english);
    ExpectTranslatedWithoutAsking(s.english, s.tamil + " ");
    ++count;
  }
  EXPECT_GT(count, 0) << rule;
}

// A rule's sentences prove it is needed: with the rule switched off, one of them at least
// translates otherwise.
TEST_P(GoldenRuleTest, SwitchedOffTheRuleChangesOneOfItsSentences) {
  const std::string& rule = GetParam();
  ASSERT_TRUE(engine_.Rules().SwitchOff(rule)) << rule;
  int changed = 0;
  for (const GoldenSentence& s : ReadGoldenSentences())
    if (s.Guards(rule) && TranslateText(s.english) != s.tamil + " ") ++changed;
  EXPECT_GT(changed, 0) << "no sentence of " << rule << " changes with it off";
}

INSTANTIATE_TEST_SUITE_P(Rules, GoldenRuleTest, ::testing::ValuesIn(RegisterNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

class GoldenTopicTest : public ShippedSentenceTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(GoldenTopicTest, EachSentenceTranslatesToItsTamil) {
  const std::string& topic = GetParam();
  int count = 0;
  for (const GoldenSentence& s : ReadGoldenSentences()) {
    if (!s.Shows(topic)) continue;
    SCOPED_TRACE("everyday_sentences.tsv:" + std::to_string(s.line) + " [" + topic + "] " + s.english);
    ExpectTranslatedWithoutAsking(s.english, s.tamil + " ");
    ++count;
  }
  EXPECT_GT(count, 0) << topic;
}

INSTANTIATE_TEST_SUITE_P(Topics, GoldenTopicTest, ::testing::ValuesIn(GoldenTopicNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(EverydaySentencesTest, AllSentencesAsOneTextTranslateSentenceBySentence) {
  std::string english;
  std::string tamil;
  for (const GoldenSentence& s : ReadGoldenSentences()) {
    english += AsTextSentence(s) + " ";
    tamil += s.tamil + " ";
  }
  EXPECT_EQ(TranslateText(english), tamil);
  EXPECT_EQ(host_.statusPanels[1], "Translation completed");
}

}  // namespace
}  // namespace orunel::testing
