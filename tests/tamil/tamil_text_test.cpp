/*
 * Checks how TAM text splits into letters. TamilSplit trims blanks from its argument in place and
 * returns the letter count. SplitTamilLetters returns the letters themselves, and the two must
 * agree. The cut functions (Left, Right, DropLeft, DropRight, Mid) count in letters, bring their
 * counts into range and write the adjusted counts back into the caller's variables.
 */
#include "tamil/tamil_text.h"

#include <gtest/gtest.h>

namespace orunel {
namespace {

// s is taken by value because TamilSplit trims it, and each case also checks that the count
// matches the number of letters.
std::vector<std::string> Letters(std::string s) {
  const std::vector<std::string> letters = SplitTamilLetters(s);
  EXPECT_EQ(TamilSplit(s), static_cast<int>(letters.size())) << "count and letters agree";
  return letters;
}

TEST(TamilSplit, FormsLettersFromNeighbouringCodes) {
  struct Case {
    std::string text;
    std::vector<std::string> letters;
  };
  // Sign codes attach to a neighbouring consonant to form one letter; a sign with nothing to
  // attach to is dropped, and a consonant already taken by an earlier sign takes no further sign.
  const Case cases[] = {
      {tam({170, 232, 163}), {tam({170, 232, 163})}},  // ko
      {tam({170, 232, 247}), {tam({170, 232, 247})}},  // kau
      {tam({229, 247}), {tam({229, 247})}},            // au
      {tam({232, 247}), {tam({232}), tam({247})}},     // ka, lla
      {tam({247, 232}), {tam({247}), tam({232})}},     // 247 at the start is lla
      {tam({163, 232}), {tam({232})}},                 // a leading aa sign is dropped
      {tam({232, 170}), {tam({232})}},                 // a trailing prefix sign is dropped
      {tam({232, 172}), {tam({232})}},
      {tam({170, 32, 232}), {tam({32}), tam({232})}},  // prefix sign before a blank
      {tam({172, 232, 163}), {tam({172, 232})}},       // a consonant an earlier letter took takes no sign
      {tam({250, 167, 249}), {tam({250, 167}), tam({249})}},  // su, na
      {tam({232, 163, 32, 241}), {tam({232, 163}), tam({32}), tam({241})}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Letters(c.text), c.letters) << "case of " << c.text.size() << " codes";
}

TEST(TamilSplit, TrimsBlanksInPlaceAndCountsLetters) {
  // With -1, two leading blanks and one trailing blank are trimmed, leaving 232 163 (one letter)
  // and 241, so the count is 2; with 0, the same three codes give 3.
  std::string s = tam({32, 32, 232, 163, 241, 32});
  EXPECT_EQ(TamilLen(s, -1), 2);
  EXPECT_EQ(s, tam({232, 163, 241}));
  EXPECT_EQ(TamilLen(s, 0), 3);

  std::string blank = "   ";
  EXPECT_EQ(TamilSplit(blank), 0);
  EXPECT_EQ(blank, "");
}

TEST(TamilSplit, ByteHundredSixtyIsAGlyphNotABlank) {
  // Code 160 is neither trimmed nor merged, so three codes give three letters.
  std::string s = tam({160, 232, 160});
  EXPECT_EQ(TamilSplit(s), 3);
  EXPECT_EQ(s, tam({160, 232, 160}));
}

// The split is a value: splitting the same text again, padded or not, gives the same letters,
// and a split of another text never changes letters taken before.
TEST(TamilSplit, ResplitOfTheSameTrimmedStringGivesTheSameLetters) {
  std::string first = tam({232, 163, 241});
  ASSERT_EQ(TamilSplit(first), 2);
  const std::vector<std::string> letters = SplitTamilLetters(first);
  std::string padded = tam({32, 232, 163, 241, 32});
  EXPECT_EQ(TamilSplit(padded), 2);
  EXPECT_EQ(SplitTamilLetters(padded), letters);
  EXPECT_EQ(letters[1], tam({241}));

  std::string other = tam({249});
  EXPECT_EQ(TamilSplit(other), 1);
  EXPECT_EQ(SplitTamilLetters(other), std::vector<std::string>{tam({249})});
  EXPECT_EQ(letters, (std::vector<std::string>{tam({232, 163}), tam({241})}));
}

TEST(TamilCuts, ClampCountsAndWriteThemBack) {
  const std::string word = tam({232, 163, 241, 249});  // kaa ma na
  std::string s = word;
  // A count of -2 comes back as 2 and cuts the first two of three letters; 9 is clamped to the
  // letter count, 3.
  int n = -2;
  EXPECT_EQ(TamilLeft(s, n), tam({232, 163, 241}));
  EXPECT_EQ(n, 2);
  n = 9;
  EXPECT_EQ(TamilLeft(s, n), word);
  EXPECT_EQ(n, 3);
  n = 9;
  EXPECT_EQ(TamilDropLeft(s, n), "");
  n = 1;
  EXPECT_EQ(TamilRight(s, n), tam({249}));
  n = 1;
  EXPECT_EQ(TamilDropLeft(s, n), tam({241, 249}));
  n = 1;
  EXPECT_EQ(TamilDropRight(s, n), tam({232, 163, 241}));
  EXPECT_EQ(TamilRight(s, 5), word);
}

TEST(TamilCuts, MidBringsStartAndLengthIntoRange) {
  std::string s = tam({232, 163, 241, 249});
  int start = 0;
  int length = 2;
  // Start is 1-based: 0 is raised to 1 and the cut gives letters 1 and 2; later, start 2 with
  // length 9 trims the length to the 2 letters remaining.
  EXPECT_EQ(TamilMid(s, start, length), tam({232, 163, 241}));
  EXPECT_EQ(start, 1);
  start = 2;
  length = 9;
  EXPECT_EQ(TamilMid(s, start, length), tam({241, 249}));
  EXPECT_EQ(length, 2);
  start = 7;
  length = -1;
  // Start 7 is past the end, so it is brought back to 1, and length -1 becomes 1.
  EXPECT_EQ(TamilMid(s, start, length), tam({232, 163}));
  EXPECT_EQ(start, 1);
  EXPECT_EQ(length, 1);
}

TEST(TamilCuts, EmptyStringGivesEmptyResults) {
  // Blanks alone trim to an empty string, so n becomes 0, start becomes 1 and length becomes 0.
  std::string s = "  ";
  int n = 3;
  EXPECT_EQ(TamilLeft(s, n), "");
  EXPECT_EQ(n, 0);
  EXPECT_EQ(TamilRight(s, n), "");
  int start = 4;
  int length = 2;
  EXPECT_EQ(TamilMid(s, start, length), "");
  EXPECT_EQ(start, 1);
  EXPECT_EQ(length, 0);
}

TEST(TamilCuts, ABlankInsideIsALetter) {
  // A blank inside the text is counted as a letter of its own, so the three codes give three
  // letters and letter 2 is the blank.
  std::string s = tam({232, 32, 241});
  EXPECT_EQ(TamilLen(s, -1), 3);
  EXPECT_EQ(TamilMid(s, 2, 1), " ");
}

}  // namespace
}  // namespace orunel
