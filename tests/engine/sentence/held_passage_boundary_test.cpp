// A bracketed or quoted passage followed at once by a word or a number ("(go)2", "\"yes\"go")
// translates as it does with a blank between them: the passage's token never joins the next word,
// so neither the passage is lost nor the token shown.
#include <gtest/gtest.h>

#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

class HeldPassageBoundaryTest : public ShippedSentenceTest {};

TEST_F(HeldPassageBoundaryTest, APassageRightBeforeAWordTranslatesAsWithABlank) {
  struct Case {
    const char* glued;
    const char* spaced;
  };
  const Case cases[] = {
      {"\"yes\"1", "\"yes\" 1"},
      {"(go)1", "(go) 1"},
      {"\"yes\"go", "\"yes\" go"},
      {"he said (go)2 times.", "he said (go) 2 times."},
      {"\x94\x94"
       "1",
       "\x94\x94 1"},  // curly quotes become straight ones first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.glued);
    const std::string glued = TranslateTam(c.glued);
    EXPECT_EQ(glued.find(kTokenMark), std::string::npos) << TamToUnicode(glued);
    EXPECT_EQ(glued, TranslateTam(c.spaced)) << TamToUnicode(glued);
  }
  // The passage is there: "yes" in Tamil, then the number.
  EXPECT_EQ(TranslateText("\"yes\"1"), "\"ஆம்\" என்று 1. ");
}

}  // namespace
}  // namespace orunel::testing
