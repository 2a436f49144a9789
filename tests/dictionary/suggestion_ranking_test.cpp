// The spell check's order of suggestions: the closest spelling first, the commoner word among equally
// close ones.
#include "dictionary/suggestion_ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orunel {
namespace {

TEST(SuggestionRanking, SpellingDistanceCountsAddedDroppedChangedAndSwappedLetters) {
  const struct {
    const char* from;
    const char* to;
    int distance;
  } cases[] = {
      {"frend", "friend", 1}, {"frend", "french", 2}, {"frend", "fresh", 2},
      {"frend", "free", 2},   {"frend", "Frend", 0},  {"teh", "the", 1},
      {"", "abc", 3},         {"abc", "", 3},         {"kitten", "sitting", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(SpellingDistance(c.from, c.to), c.distance) << c.from << " " << c.to;
}

TEST(SuggestionRanking, TheClosestAndThenTheCommonestComeFirst) {
  const WordFrequencies frequencies =
      WordFrequencies::FromText("# most frequent first\r\nfriend\r\nfree\nfrench\n\nfresh\nfreeze\n");
  EXPECT_EQ(frequencies.RankOf("Friend"), 1);
  EXPECT_EQ(frequencies.RankOf("fried"), 0);
  // As the dictionary's passes list them for "frend".
  const std::vector<std::string> listed{"french", "freeze", "fresh", "free", "fried", "frying", "friend"};
  EXPECT_EQ(RankSuggestions("frend", listed, frequencies),
            (std::vector<std::string>{"friend", "free", "french", "fresh", "fried", "freeze", "frying"}));
  // Without a frequency list, by spelling alone and otherwise as listed.
  EXPECT_EQ(RankSuggestions("frend", listed, WordFrequencies{}),
            (std::vector<std::string>{"friend", "french", "fresh", "free", "fried", "freeze", "frying"}));
  EXPECT_TRUE(WordFrequencies::Load("/nonexistent/frequent_words.txt").Empty());
}

}  // namespace
}  // namespace orunel
