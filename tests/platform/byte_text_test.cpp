#include "platform/byte_text.h"

#include <gtest/gtest.h>

namespace orunel {
namespace {

TEST(ByteTextTest, WordsBetweenBlanksLeaveNoEmptyWordAndJoinBackByRange) {
  const struct {
    const char* text;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"he came", {"he", "came"}},
      {"  he   came  home ", {"he", "came", "home"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WordsBetweenBlanks(c.text), c.words) << '"' << c.text << '"';

  const std::vector<std::string> words = {"when", "he", "came", "home"};
  EXPECT_EQ(JoinWithBlanks(words), "when he came home");
  EXPECT_EQ(JoinWithBlanks(words, 1, 3), "he came");
  EXPECT_EQ(JoinWithBlanks(words, 2, 2), "");
  EXPECT_EQ(JoinWithBlanks(words, 3, 9), "home");
}

// Case is ignored only for ASCII letters and only when asked: a TAM glyph or a mark byte matches
// itself alone, and matches do not overlap.
TEST(ByteTextTest, ReplaceAllAndFindNoCaseFoldOnlyAsciiLetters) {
  EXPECT_EQ(ReplaceAll("I Can't, i can't", "can't", "can not"), "I can not, i can not");
  EXPECT_EQ(ReplaceAll("I Can't, i can't", "can't", "can not", false), "I Can't, i can not");
  EXPECT_EQ(ReplaceAll("aaaa", "aa", "b"), "bb");
  EXPECT_EQ(ReplaceAll("text", "", "x"), "text");
  EXPECT_EQ(ReplaceAll("\xC0\xE0", "\xE0", "x"), "\xC0x");

  EXPECT_EQ(FindNoCase("Stood BY the door", " by"), 5u);
  EXPECT_EQ(FindNoCase("by and by", "by", 1), 7u);
  EXPECT_EQ(FindNoCase("by", ""), std::string::npos);
  EXPECT_FALSE(TextMatchesAt("ab", 1, "bc", true));
}

// The end marks go from the end only, and a word of end marks alone is left empty.
TEST(ByteTextTest, WithoutEndMarksTakesOnlyTrailingStopsAndQuestionMarks) {
  EXPECT_EQ(WithoutEndMarks("now.?."), "now");
  EXPECT_EQ(WithoutEndMarks("u.s.a"), "u.s.a");
  EXPECT_EQ(WithoutEndMarks("?."), "");
}

}  // namespace
}  // namespace orunel
