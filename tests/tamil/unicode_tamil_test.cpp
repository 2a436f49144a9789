#include "tamil/unicode_tamil.h"

#include <gtest/gtest.h>

#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

TEST(UnicodeToTam, WordsConvertByteForByte) {
  const std::pair<const char*, std::string> cases[] = {
      {"மற்றும்", tam({241, 159, 193, 139})},
      {"இரு", tam({222, 188})},
      {"நான்", tam({239, 163, 161})},
      {"ஒரு", tam({229, 188})},
      {"கொ", tam({170, 232, 163})},
      {"கௌ", tam({170, 232, 247})},
      {"\u0B95\u0BC6\u0BBE", tam({170, 232, 163})},  // decomposed o
      {"ஔ", tam({229, 247})},
      {"கை", tam({172, 232})},
      {"ஸு", tam({250, 167})},
      {"க்ஷ", tam({254})},
      {"ஸ்ரீ", tam({255})},
      {"ஃ", tam({231})},
      {"அது 2", tam({220, 182, 32, '2'})},
      {"{232 163}x", tam({232, 163, 'x'})},
  };
  for (const auto& [unicode, expected] : cases) {
    std::string error;
    const auto result = UnicodeToTam(unicode, &error);
    ASSERT_TRUE(result) << unicode << ": " << error;
    EXPECT_EQ(*result, expected) << unicode;
  }
}

TEST(UnicodeToTam, RejectsWhatItCannotConvert) {
  for (const char* bad : {"ா", "க\xE0\xAF", "é", "{300}", "{12", "{a}"}) {
    std::string error;
    EXPECT_FALSE(UnicodeToTam(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(TamToUnicode, EveryLetterCodeRoundTrips) {
  for (int cc = 0; cc <= 23; ++cc) {
    for (int vv = 0; vv <= 12; ++vv) {
      const std::string letter = CodeToLetter(MakeLetterCode(cc, vv));
      const auto back = UnicodeToTam(TamToUnicode(letter));
      ASSERT_TRUE(back);
      EXPECT_EQ(*back, letter) << MakeLetterCode(cc, vv);
    }
  }
  EXPECT_EQ(TamToUnicode(tam({32, 239, 163, 161, 162})), " நான்{162}");
}

}  // namespace
}  // namespace orunel
