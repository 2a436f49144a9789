// The screen codec of TAM text: bytes 128-255 in the Private Use Area, ASCII as it is, and every byte
// back from either of its two characters.
#include "platform/tam_screen_codec.h"

#include <gtest/gtest.h>

#include "platform/cp1252_codec.h"

namespace orunel {
namespace {

TEST(TamScreenCodecTest, EveryByteComesBackFromItsScreenAndItsFileCharacter) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    EXPECT_EQ(ScreenToTamByte(TamByteToScreen(byte)), byte) << b;
    EXPECT_EQ(ScreenToTamByte(Cp1252ToUnicode(byte)), byte) << b;
  }
}

TEST(TamScreenCodecTest, HighBytesLeaveTheCharactersThatBreakLines) {
  EXPECT_EQ(TamByteToScreen('k'), U'k');
  EXPECT_EQ(TamByteToScreen(' '), U' ');
  EXPECT_EQ(TamByteToScreen(150), U'\uE096');  // an en dash in Windows-1252
  EXPECT_EQ(TamByteToScreen(160), U'\uE0A0');  // a no-break space in Windows-1252
  for (int b = 128; b < 256; ++b) {
    const char32_t ch = TamByteToScreen(static_cast<unsigned char>(b));
    EXPECT_TRUE(ch >= 0xE000 && ch <= 0xF8FF) << b;
  }
}

TEST(TamScreenCodecTest, OtherCharactersHaveNoByte) {
  EXPECT_FALSE(ScreenToTamByte(U'\u0B95'));  // Unicode Tamil goes through the letter tables instead
  EXPECT_FALSE(ScreenToTamByte(U'\uE07F'));
  EXPECT_FALSE(ScreenToTamByte(U'\uE100'));
}

}  // namespace
}  // namespace orunel
