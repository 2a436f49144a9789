// Letters without an 8-bit form carried through 8-bit English text spelled out, and back.
#include "platform/spelled_letters.h"

#include <gtest/gtest.h>

#include <string>

namespace orunel {
namespace {

TEST(SpelledLettersTest, LettersWithoutAWindows1252FormAreSpelledOutAndComeBackAsThemselves) {
  struct Case {
    const char* utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"tree", "tree"},
      {"caf\xc3\xa9", "caf\xe9"},  // é has a byte
      {"\xc5\x81\xc3\xb3"
       "d\xc5\xba",
       "\x03"
       "321\x03\xf3"
       "d\x03"
       "378\x03"},  // Łódź
      {"\xe4\xb8\xad\xe6\x96\x87",
       "\x03"
       "20013\x03\x03"
       "25991\x03"},  // 中文
      {"\xf0\x9f\x98\x80.",
       "\x03"
       "128512\x03."},  // an emoji beyond 16 bits
      {"a\x03"
       "b\x04",
       "a\x03"
       "3\x03"
       "b\x03"
       "4\x03"},  // the marks' own characters
      {"\xe2\x80\x9cquoted\xe2\x80\x9d", "\x93quoted\x94"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToSpelledBytes(c.utf8), c.bytes);
    EXPECT_EQ(SpelledBytesToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(HoldsSpelledLetter(c.bytes), c.bytes.find('\x03') != std::string::npos);
  }
}

// Damaged spellings (cut off, too long, no code point) never read past the text: the mark goes, the
// digits stay.
TEST(SpelledLettersTest, AMarkThatSpellsNoLetterIsLeftOut) {
  struct Case {
    std::string bytes;
    const char* utf8;
  };
  const Case cases[] = {
      {"a\x03", "a"},
      {"\x03"
       "12",
       "12"},
      {"\x03\x03", ""},
      {"\x03"
       "99999999\x03",
       "99999999"},
      {"\x03"
       "1114112\x03",
       "1114112"},  // beyond the last code point
      {"\x03"
       "55296\x03",
       "55296"},  // a surrogate
      {"\x03x\x03"
       "65\x03",
       "xA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(SpelledBytesToUtf8(c.bytes), c.utf8);
  }
  EXPECT_EQ(KeptText("caf\xe9"),
            "\x04"
            "caf\xe9\x04");
}

// A reader of plain 8-bit text gets '?' for each letter it has no byte for, as before spelling.
TEST(SpelledLettersTest, APlain8BitReaderGetsAQuestionMarkForASpelledLetter) {
  EXPECT_EQ(SpelledLettersAsQuestionMarks(Utf8ToSpelledBytes("\xc5\x81\xc3\xb3"
                                                             "d\xc5\xba caf\xc3\xa9 \xf0\x9f\x98\x80")),
            "?\xf3"
            "d? caf\xe9 ?");
  EXPECT_EQ(SpelledLettersAsQuestionMarks("a\x03"
                                          "12"),
            "a?12");
  EXPECT_EQ(SpelledLettersAsQuestionMarks("tree"), "tree");
}

}  // namespace
}  // namespace orunel
