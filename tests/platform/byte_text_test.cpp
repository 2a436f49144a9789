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

}  // namespace
}  // namespace orunel
