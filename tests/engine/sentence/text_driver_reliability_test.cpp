// The text driver on hostile text: passes stay linear, an unclosed bracket keeps what follows,
// a sentence of thousands of words is given up at once, progress holds any piece count.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/sentence/sentence_bounds.h"
#include "engine/sentence/text_driver_fixture.h"

namespace orunel::testing {
namespace {

using TextDriverReliabilityTest = TextDriverTest;

TEST_F(TextDriverReliabilityTest, AnUnclosedBracketOrQuoteLosesNothingAfterIt) {
  struct Case {
    const char* english;
    std::vector<std::string> sentences;
  };
  const Case cases[] = {
      // closed within the paragraph: joined as before
      {"Read this (see p. 5) now. Go.", {"read this (see p. 5) now", "go"}},
      // never closed: the bracket is text and every later sentence is its own
      {"He came (late. I go. You come.", {"he came (late", "i go", "you come"}},
      // closed only in the next paragraph: the paragraph end stops the search
      {"He came (late. I go.\r\nYou come). We sit.", {"he came (late", "i go", "you come)", "we sit"}},
      {"He said \"stop. I go. You come.", {"he said \"stop", "i go", "you come"}},
  };
  for (const auto& c : cases) {
    engine_.sentences.clear();
    TranslatePane(c.english);
    EXPECT_EQ(engine_.sentences, c.sentences) << c.english;
  }
}

TEST_F(TextDriverReliabilityTest, ASentenceOfThousandsOfWordsIsGivenUpAtOnce) {
  std::string huge;
  for (int k = 0; k < 32000; ++k) huge += "go ";
  std::string bound;
  for (int k = 0; k < kMaxSentenceWords; ++k) bound += "go ";
  const std::string tamil = TranslatePane("I come. " + huge + ". " + bound + ". You come.");
  ASSERT_EQ(engine_.sentences.size(), 3u) << "the long sentence never reached the translator";
  EXPECT_EQ(engine_.sentences[0], "i come");
  EXPECT_EQ(engine_.sentences[2], "you come");
  EXPECT_EQ(engine_.sentences[1], bound.substr(0, bound.size() - 1)) << "the bound itself is translated";
  EXPECT_EQ(tamil.rfind("<i come>.  <go go", 0), 0u) << tamil.substr(0, 40);
  EXPECT_EQ(host_.statusPanels[1], "Translation completed | 1 sentence of more than 200 words left out");
}

TEST_F(TextDriverReliabilityTest, AMegabyteOfApostrophesReachesItsFirstSentenceInLinearTime) {
  // Quadratic passes took minutes here before the first sentence; Esc after it ends the run.
  std::string text;
  while (text.size() < 4'000'000) text += "I don't go. ";
  host_.whileProcessingEvents = [&] { host_.abortRequested = -1; };
  TranslatePane(text);
  ASSERT_EQ(engine_.sentences.size(), 1u);
  EXPECT_EQ(engine_.sentences[0], "i don't go");
  EXPECT_NE(host_.statusPanels[1].find("Translation Aborted !"), std::string::npos);
}

TEST(SentenceBounds, ProgressHoldsAnyPieceCount) {
  struct Case {
    long long i, n;
    int percent;
  };
  const Case cases[] = {{0, 1, 0},
                        {1, 2, 50},
                        {21'474'837, 21'474'837, 100},
                        {INT_MAX, INT_MAX, 100},
                        {INT_MAX / 2, INT_MAX, 49},
                        {5, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(ProgressPercent(c.i, c.n), c.percent) << c.i << " of " << c.n;
}

TEST(SentenceBounds, WordsAreCountedBetweenBlanks) {
  EXPECT_EQ(WordCount(""), 0);
  EXPECT_EQ(WordCount("   "), 0);
  EXPECT_EQ(WordCount(" i  go home "), 3);
}

}  // namespace
}  // namespace orunel::testing
