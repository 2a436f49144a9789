// A "(" that nothing closes (or a ")" that nothing opened) is no passage: its sentence translates
// as if the bracket were not there, instead of being lost.
#include <gtest/gtest.h>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

class UnclosedBracketTest : public ShippedSentenceTest {};

TEST_F(UnclosedBracketTest, TheSentenceHoldingTheBracketIsTranslatedWithoutIt) {
  struct Case {
    const char* unclosed;
    const char* without;
  };
  const Case cases[] = {
      {"he came (late.", "he came late."},
      {"(the boy eats rice.", "the boy eats rice."},
      {"the boy eats rice (.", "the boy eats rice."},
      {"the boy) eats (rice.", "the boy eats rice."},
      {"the boy eats) rice.", "the boy eats rice."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unclosed);
    const std::string translated = TranslateText(c.unclosed);
    EXPECT_EQ(translated, TranslateText(c.without));
    EXPECT_GT(translated.size(), 4u);
  }
}

}  // namespace
}  // namespace orunel::testing
