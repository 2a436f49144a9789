// Everyday sentences through the Translate command with the shipped dictionary, against their
// expected Tamil: one test per rule the sentences guard (each sentence translated alone), and all
// of them as one text. --gtest_filter='*/case_frames' runs one rule's sentences.
#include "engine/sentence/everyday_sentences.h"

#include <set>
#include <string>
#include <vector>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using EverydaySentencesTest = ShippedSentenceTest;

TEST_F(EverydaySentencesTest, EverySentenceNamesKnownRules) {
  const std::vector<GoldenSentence> sentences = ReadGoldenSentences();
  ASSERT_GE(sentences.size(), 900u);
  const std::vector<std::string> names = GoldenRuleNames();
  const std::set<std::string> known(names.begin(), names.end());
  std::set<std::string> named;
  for (const GoldenSentence& s : sentences) {
    for (const std::string& rule : s.rules) {
      EXPECT_TRUE(known.count(rule)) << "everyday_sentences.tsv:" << s.line << ": unknown rule '" << rule
                                     << "'";
      named.insert(rule);
    }
  }
  // A rule of the table that no sentence names would be a test that checks nothing.
  for (const std::string& rule : known) EXPECT_TRUE(named.count(rule)) << "no sentence guards " << rule;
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

INSTANTIATE_TEST_SUITE_P(Rules, GoldenRuleTest, ::testing::ValuesIn(GoldenRuleNames()),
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
