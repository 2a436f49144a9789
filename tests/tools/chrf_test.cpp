// chrF of one translation against its reference, and of a set of sentences from summed counts.
#include "chrf.h"

#include <gtest/gtest.h>

#include <string>

namespace orunel {
namespace {

TEST(ChrfTest, ScoresTranslationsAgainstTheirReference) {
  struct Case {
    const char* hypothesis;
    const char* reference;
    double score;
  };
  const Case cases[] = {
      {"நான் வருவேன்.", "நான் வருவேன்.", 100.0},
      // Whitespace is left out before the n-grams are taken.
      {"நான்வருவேன்.", "நான் வருவேன்.", 100.0},
      {"abc def", "abcdef", 100.0},
      // Nothing shared, or nothing written: 0.
      {"xyz", "abc", 0.0},
      {"", "நான் வருவேன்.", 0.0},
      {"நான் வருவேன்.", "", 0.0},
      // "ab" against "abc": unigrams P 1 R 2/3, bigrams P 1 R 1/2; trigrams only on one side.
      // F2 = 5PR/(4P+R): 10/14 and 5/9, mean 0.634920...
      {"ab", "abc", 100.0 * (10.0 / 14.0 + 5.0 / 9.0) / 2.0},
      // Repeated n-grams match no more often than the reference holds them: "aa" against "a"
      // has unigram P 1/2 R 1, F2 = 2.5/3.
      {"aa", "a", 100.0 * 2.5 / 3.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ChrfScore(CountChrf(c.hypothesis, c.reference)), c.score, 1e-9)
        << c.hypothesis << " | " << c.reference;
}

TEST(ChrfTest, RecallWeighsMoreThanPrecision) {
  // The same shared part, once with extra letters written, once with letters left out.
  const double tooLong = ChrfScore(CountChrf("abcdefgh", "abcd"));
  const double tooShort = ChrfScore(CountChrf("abcd", "abcdefgh"));
  EXPECT_GT(tooLong, tooShort);
}

TEST(ChrfTest, ASetIsScoredFromTheSumOfItsCounts) {
  ChrfCounts set = CountChrf("abc", "abc");
  set += CountChrf("", "abcdef");
  // 3 + 0 of 3 + 6 reference unigrams matched, 3 of 3 written: not the mean of 100 and 0.
  EXPECT_EQ(set.matched[0], 3);
  EXPECT_EQ(set.hypothesis[0], 3);
  EXPECT_EQ(set.reference[0], 9);
  EXPECT_GT(ChrfScore(set), 0.0);
  EXPECT_LT(ChrfScore(set), 50.0);
}

}  // namespace
}  // namespace orunel
