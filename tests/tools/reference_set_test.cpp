// The quality reference set as shipped, and the reader's answer to malformed files.
#include "reference_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

// The main reference set shipped with the sources. The other sets are named inside their own
// tests.
const std::filesystem::path kShippedSet =
    std::filesystem::path(ORUNEL_TEST_SOURCE_DIR) / "data/quality/reference.tsv";

// Checks each sentence of a set: its kind is one of kinds (and every kind is used, when kinds are
// given), it has fewest to most words, every heldEvery-th sentence and only those are held out, no
// sentence comes twice and its Tamil converts. Gives the length bands the set's sentences fall into.
std::set<std::string> ExpectEachSentenceKeepsTheRules(const std::vector<ReferenceSentence>& sentences,
                                                      const std::set<std::string>& kinds, int fewest,
                                                      int most, size_t heldEvery = 10) {
  // English sentences seen so far, used to catch a sentence given twice.
  std::set<std::string> english;
  std::set<std::string> kindsSeen;
  std::set<std::string> bands;
  // The held-out rule uses i, the sentence's place in the set, not s.line, its line in the file.
  // Header and comment lines therefore do not shift the pattern.
  for (size_t i = 0; i < sentences.size(); ++i) {
    const ReferenceSentence& s = sentences[i];
    const std::string where = "line " + std::to_string(s.line) + ": " + s.english;
    // An empty kinds set skips both kind checks, for sets that have no fixed list of kinds.
    if (!kinds.empty()) {
      EXPECT_TRUE(kinds.count(s.kind)) << where;
    }
    kindsSeen.insert(s.kind);
    bands.insert(LengthBand(s.english));
    EXPECT_GE(EnglishWordCount(s.english), fewest) << where;
    EXPECT_LE(EnglishWordCount(s.english), most) << where;
    // The held-out part is every tenth sentence (every third of the constructions), and only those.
    EXPECT_EQ(s.heldOut, (i + 1) % heldEvery == 0) << where;
    EXPECT_TRUE(english.insert(s.english).second) << "twice: " << where;
    std::string why;
    // UnicodeToTam must accept the Tamil cell. If it refuses, the reason it put into why is shown
    // with the line.
    EXPECT_TRUE(UnicodeToTam(s.tamil, &why)) << where << ": " << why;
  }
  if (!kinds.empty()) {
    // Every listed kind must be used by at least one sentence, so the list cannot name a kind the
    // set never uses.
    EXPECT_EQ(kindsSeen, kinds);
  }
  // The bands are returned for the conversation set, which requires all of them.
  return bands;
}

TEST(ReferenceSetTest, TheShippedSetKeepsItsRules) {
  std::string error;
  const auto sentences = ReadReferenceSet(kShippedSet, error);
  ASSERT_TRUE(sentences) << error;
  // The set needs at least 400 sentences of 3 to 15 English words each, using exactly the twelve
  // kinds below.
  EXPECT_GE(sentences->size(), 400u);
  const std::set<std::string> kinds{"statement",   "question", "negation", "imperative",
                                    "modal",       "tense",    "plural",   "pronoun",
                                    "preposition", "number",   "name",     "compound"};
  ExpectEachSentenceKeepsTheRules(*sentences, kinds, 3, 15);
}

TEST(ReferenceSetTest, TheLongerSetKeepsItsRules) {
  std::string error;
  const auto sentences =
      ReadReferenceSet(std::filesystem::path(ORUNEL_TEST_SOURCE_DIR) / "data/quality/longer.tsv", error);
  ASSERT_TRUE(sentences) << error;
  EXPECT_GE(sentences->size(), 200u);
  // The longer set has no kind list, and its sentences must have at least 8 words.
  ExpectEachSentenceKeepsTheRules(*sentences, {}, 8, 15);
}

TEST(ReferenceSetTest, TheConversationSetKeepsItsRules) {
  std::string error;
  const auto sentences = ReadReferenceSet(
      std::filesystem::path(ORUNEL_TEST_SOURCE_DIR) / "data/quality/conversation.tsv", error);
  ASSERT_TRUE(sentences) << error;
  EXPECT_GE(sentences->size(), 300u);
  const std::set<std::string> kinds{"contraction", "name",     "phrasal",   "complement", "question",
                                    "idiom",       "quantity", "adjective", "addressee",  "comparative"};
  const std::set<std::string> bands = ExpectEachSentenceKeepsTheRules(*sentences, kinds, 3, 15);
  // The four bands are 3-5, 6-8, 9-11 and 12+ words, as LengthBand names them.
  EXPECT_EQ(bands.size(), 4u) << "every length band the tool reports has sentences";
}

// Eight sentences at least for each construction, a third of them held out.
TEST(ReferenceSetTest, TheConstructionsSetKeepsItsRules) {
  std::string error;
  const auto sentences = ReadReferenceSet(
      std::filesystem::path(ORUNEL_TEST_SOURCE_DIR) / "data/quality/constructions.tsv", error);
  ASSERT_TRUE(sentences) << error;
  const std::set<std::string> kinds{"comma",   "relative", "tag-exclamation", "person-verb", "closed-class",
                                    "command", "opener",   "embedded",        "phrase",      "pronoun"};
  // Here every third sentence is held out instead of every tenth.
  ExpectEachSentenceKeepsTheRules(*sentences, kinds, 3, 15, 3);
  std::map<std::string, int> perKind;
  for (const ReferenceSentence& s : *sentences) ++perKind[s.kind];
  // Counts the sentences of each kind; every kind needs at least eight.
  for (const auto& [kind, count] : perKind) EXPECT_GE(count, 8) << kind;
}

TEST(ReferenceSetTest, AMalformedFileIsRefusedWithItsLine) {
  const std::string header = "kind\tpart\tenglish\ttamil\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"", "holds no sentences"},
      {header, "holds no sentences"},
      {"kind\tenglish\ttamil\n", ":1: header must be"},
      {header + "statement\ttune\tI eat rice.\n", ":2: expected 4 cells, found 3"},
      {header + "# note\nstatement\tlater\tI eat rice.\tநான் சோறு சாப்பிடுகிறேன்.\n",
       ":3: part must be held or tune"},
      {header + "statement\ttune\t\tநான் சோறு சாப்பிடுகிறேன்.\n", ":2: empty cell"},
  };
  // One temporary file is rewritten for each case. Binary mode writes the text's bytes without
  // newline conversion.
  const std::filesystem::path file = std::filesystem::path(ORUNEL_TEST_TMP_DIR) / "reference_set_test.tsv";
  for (const Case& c : cases) {
    std::ofstream(file, std::ios::binary) << c.text;
    std::string error;
    EXPECT_FALSE(ReadReferenceSet(file, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  // A missing file gives a different error from a malformed one.
  EXPECT_FALSE(ReadReferenceSet(file.string() + ".missing", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST(ReferenceSetTest, SentencesFallIntoLengthBands) {
  // Runs of spaces count as one gap, so the third sentence has 5 words. "Sit down." has only 2
  // words and still falls into the lowest band. The last sentence has 13 words.
  const std::pair<const char*, const char*> cases[] = {
      {"Sit down.", "3-5 words"},
      {"Close the door.", "3-5 words"},
      {"I  love   my mother now.", "3-5 words"},
      {"We live in a small village.", "6-8 words"},
      {"She went to school with her friend today.", "6-8 words"},
      {"I was tired, so I went to bed early.", "9-11 words"},
      {"She could not come to the party because she was ill.", "9-11 words"},
      {"When the rain stopped, we walked to the market and bought some fish.", "12+ words"},
  };
  for (const auto& [english, band] : cases) EXPECT_EQ(LengthBand(english), band) << english;
}

}  // namespace
}  // namespace orunel
