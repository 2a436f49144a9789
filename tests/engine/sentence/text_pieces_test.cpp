// The text driver's cut: the punctuation normalised and the text cut at its full stops, and the
// pieces a sentence gathers again.
#include "engine/sentence/text_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orunel::testing {
namespace {

using Pieces = std::vector<std::string>;

TEST(TextPiecesTest, CutAtFullStopsAfterThePunctuationIsNormalised) {
  struct Case {
    std::string text;
    Pieces pieces;
  };
  const Case cases[] = {
      {"", {}},
      {"he came. she went", {"he came", " she went"}},
      {"he came.", {"he came", ""}},
      {"what? yes!", {"what", " yes", ""}},
      {"wait here; i will come.", {"wait here", " i will come", ""}},
      {"go home.,now", {"go home", "now"}},
      // Apostrophes of "'s ", "n't", "o'clock" and "hon'ble" stay; others become quotes.
      {"don't say 'no'", {"don't say \"no\""}},
      {"ram's book at 5 o'clock", {"ram's book at 5 o'clock"}},
      {"the hon'ble judge", {"the hon'ble judge"}},
      {"ram's", {"ram\"s"}},
      // Typographic: an apostrophe inside a word stays an apostrophe; other quotes are quotes.
      {"she\x92s \x93here\x94 \x91x", {"she's \"here\" \"x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CutIntoPieces(c.text), c.pieces) << c.text;
}

// Each piece keeps the mark that ended it, so that an English question or exclamation ends so in
// the Tamil too.
TEST(TextPiecesTest, EachPieceKeepsTheMarkThatEndedIt) {
  struct Case {
    std::string text;
    Pieces pieces;
    std::vector<char> ends;
  };
  const Case cases[] = {
      {"", {}, {}},
      {"what? yes!", {"what", " yes", ""}, {'?', '!', '\0'}},
      {"wait here; i will come.", {"wait here", " i will come", ""}, {';', '.', '\0'}},
      {"go home.,now?", {"go home", "now", ""}, {'.', '?', '\0'}},
      {"no mark", {"no mark"}, {'\0'}},
  };
  for (const Case& c : cases) {
    std::vector<char> ends{'x'};
    EXPECT_EQ(CutIntoPieces(c.text, ends), c.pieces) << c.text;
    EXPECT_EQ(ends, c.ends) << c.text;
  }
}

TEST(TextPiecesTest, ASentenceGathersThePiecesAFullStopWronglyDivides) {
  struct Case {
    Pieces pieces;
    int first;
    std::string text;
    int last;
  };
  const Case cases[] = {
      {{" he came ", " she went"}, 0, "he came", 0},
      // one blank piece is passed over, but not the last one
      {{"  ", "he came"}, 0, "he came", 1},
      {{"he came", "  "}, 1, "", 1},
      // a decimal number
      {{"it costs 3", "50 now"}, 0, "it costs 3.50 now", 1},
      {{"at 3", " 50 now"}, 0, "at 3", 0},
      {{"it costs 2,500", "75 now"}, 0, "it costs 2,500.75 now", 1},
      {{"he paid 1,000", " 50 came"}, 0, "he paid 1,000", 0},
      // a bracket closed by the following pieces of its paragraph
      {{"he (mr", " smith) came", " ok"}, 0, "he (mr. smith) came", 1},
      {{"a (b", "c", "d) e"}, 0, "a (b.c.d) e", 2},
      // never closed, or closed only in the next paragraph: plain text
      {{"he (came", " went"}, 0, "he (came", 0},
      {{"he (mr", "\r\nsmith) came"}, 0, "he (mr", 0},
      {{"x", "he (mr", " smith)"}, 1, "he (mr. smith)", 2},
  };
  for (const Case& c : cases) {
    const GatheredSentence gathered = GatherSentence(c.pieces, c.first);
    EXPECT_EQ(gathered.Text, c.text) << c.pieces[static_cast<size_t>(c.first)];
    EXPECT_EQ(gathered.Last, c.last) << c.pieces[static_cast<size_t>(c.first)];
  }
}

TEST(TextPiecesTest, OnlyBlanksAndBreaks) {
  EXPECT_TRUE(HoldsOnlyBlanksAndBreaks(""));
  EXPECT_TRUE(HoldsOnlyBlanksAndBreaks(" \r\n "));
  EXPECT_FALSE(HoldsOnlyBlanksAndBreaks(" a\r\n"));
}

}  // namespace
}  // namespace orunel::testing
