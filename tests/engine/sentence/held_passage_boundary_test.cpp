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

// The apostrophe of a contraction reaches the passages as a double quote: two contractions in
// one sentence enclose no quoted passage, and each reads as its words written out.
TEST_F(HeldPassageBoundaryTest, TwoContractionsInASentenceAreNoPassage) {
  const ExpectedTamil cases[] = {
      {"I'm sure that they'll agree.", "நிச்சயமாக அவை ஒப்புக்கொள்ளும். "},
      {"I've told you that I'll come.", "நான் வருவேன் என்று நான் உன்னிடம் சொல்லியிருக்கிறேன். "},
  };
  for (const ExpectedTamil& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(TranslateText(c.english), c.tamil);
  }
  // A quoted passage beside a contraction, or holding one, is still held as one.
  EXPECT_EQ(TranslateText("I'm saying \"yes\""), "நான் \"ஆம்\" என்று சொல்லிக்கொண்டு இருக்கிறேன். ");
  EXPECT_EQ(TranslateText("He said \"I'm fine\""), "அவன் \"நான் நல்லவனாக இருக்கிறேன்\" என்று சொன்னான். ");
}

}  // namespace
}  // namespace orunel::testing
