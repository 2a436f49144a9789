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

}  // namespace
}  // namespace orunel
