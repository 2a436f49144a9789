#include "platform/cp1252_codec.h"

#include <gtest/gtest.h>

namespace orunel {
namespace {

TEST(Cp1252Codec, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(byte)), byte) << b;
  }
}

TEST(Cp1252Codec, KnownCharacters) {
  EXPECT_EQ(Cp1252ToUnicode(232), U'\u00E8');
  EXPECT_EQ(Cp1252ToUnicode(130), U'\u201A');
  EXPECT_EQ(Cp1252ToUnicode(0x81), U'\u0081');  // undefined: its C1 code point
  EXPECT_EQ(Cp1252ToUnicode(160), U'\u00A0');
  EXPECT_EQ(Cp1252ToUtf8("\x82"), "\u201A");
}

TEST(Cp1252Codec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_FALSE(UnicodeToCp1252(U'\u0B95'));
  EXPECT_EQ(Utf8ToCp1252("a\u0B95b"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");  // cut-off sequence
}

// Only the shortest form of a Unicode scalar value is UTF-8: an overlong C0 8D is no line end.
TEST(Cp1252Codec, Utf8DecodingIsStrict) {
  struct Case {
    const char* utf8;
    std::u32string text;
  };
  const Case cases[] = {
      {"a\xC0\x8D", U"a\uFFFD\uFFFD"},                    // overlong CR
      {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},            // overlong '/'
      {"\xF0\x82\x82\xAC", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong euro sign
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xE2\x82", U"\uFFFD\uFFFD"},  // cut off
      {"\xC2\x80\xDF\xBF", U"\u0080\u07FF"},
      {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80", U"\u0800\uD7FF\uE000"},
      {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    bool malformed = false;
    EXPECT_EQ(DecodeUtf8(c.utf8, &malformed), c.text);
    EXPECT_EQ(malformed, c.text.find(U'\uFFFD') != std::u32string::npos);
  }
}

}  // namespace
}  // namespace orunel
