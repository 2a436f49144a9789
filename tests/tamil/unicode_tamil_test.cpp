#include "tamil/unicode_tamil.h"

#include <gtest/gtest.h>

#include "support/tam_codes.h"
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

TEST(TamToPlainUnicode, CodesWithoutALetterAreReadableOrLeftOut) {
  const std::pair<std::string, const char*> cases[] = {
      {tam({239, 163, 161, 32, 229, 188}), "நான் ஒரு"},
      {tam({163}), "\u0BBE"},                        // a lone aa sign
      {tam({150, 173}), "\u0BF9\u0BFA"},             // rupee and number signs
      {tam({147, 232, 148}), "\u201C\u0B95\u201D"},  // the quotes keep their characters
      {tam({129}), ""},                              // no character at all
      {"{1}", "{1}"},                                // a brace is text, not a raw code
      {tam({255}), "\u0BB8\u0BCD\u0BB0\u0BC0"},
  };
  for (const auto& [tamText, unicode] : cases)
    EXPECT_EQ(TamToPlainUnicode(tamText), unicode) << testing::Codes(tamText);
}

TEST(UnicodeToTamLeavingOut, ConvertsWhatItCanAndCountsTheRest) {
  struct Case {
    const char* unicode;
    std::string tamText;
    int leftOut;
  };
  const Case cases[] = {
      {"நான் ஒரு", tam({239, 163, 161, 32, 229, 188}), 0},
      {"{232}", "{232}", 0},                                 // braces are plain text here
      {"க 2, Cat!", tam({232, 32, 50, 44, 32, 33}), 3},      // Latin letters are Tamil codes in TAM
      {"க\r\nம", tam({232, 10, 241}), 0},                    // "\r" dropped
      {"\u0BBE\u0BF9", tam({163, 150}), 0},                  // a lone sign, a symbol
      {"\u201Cக\u201D\u00A0", tam({147, 232, 148, 32}), 0},  // quotes; a no-break space is a blank
      {"க\u00E9ம", tam({232, 241}), 1},                      // e acute has no TAM form
      {"\u0915\u0916 \U0001F600", " ", 3},                   // Devanagari, an emoji
      {"\xC3க", tam({232}), 1},                              // malformed UTF-8
  };
  for (const Case& c : cases) {
    int leftOut = -1;
    EXPECT_EQ(UnicodeToTamLeavingOut(c.unicode, leftOut), c.tamText) << c.unicode;
    EXPECT_EQ(leftOut, c.leftOut) << c.unicode;
  }
}

TEST(UnicodeToTamLeavingOut, EveryLetterComesBackFromItsPlainUnicode) {
  for (int cons = 0; cons <= 23; ++cons) {
    for (int vowel = 0; vowel <= 12; ++vowel) {
      const std::string letter = CodeToLetter(MakeLetterCode(cons, vowel));
      if (letter == kInvalidLetterCode) continue;
      int leftOut = -1;
      EXPECT_EQ(UnicodeToTamLeavingOut(TamToPlainUnicode(letter), leftOut), letter)
          << MakeLetterCode(cons, vowel);
      EXPECT_EQ(leftOut, 0);
    }
  }
}

// Every code, alone and between words, leaves as Unicode that comes back as the same code, or is
// left out and counted: nothing turns silently into another character (the day, month and year
// signs once left as the Latin letters of their codes).
TEST(TamToPlainUnicode, EveryCodeComesBackOrIsCounted) {
  const std::string ka = tam({232});
  for (int code = 32; code <= 255; ++code) {
    const std::string alone(1, static_cast<char>(code));
    // The no-break space comes back as the blank it stands for.
    if (code == 160) continue;
    for (const auto& [text, at] :
         {std::pair{alone, size_t{0}}, std::pair{ka + " " + alone + " " + ka, size_t{2}}}) {
      SCOPED_TRACE(testing::Codes(text));
      int leftOutOnSave = 0;
      const std::string unicode = TamToPlainUnicode(text, &leftOutOnSave);
      int leftOutOnOpen = 0;
      const std::string back = UnicodeToTamLeavingOut(unicode, leftOutOnOpen);
      EXPECT_EQ(leftOutOnOpen, 0) << unicode;
      EXPECT_LE(leftOutOnSave, 1);
      const std::string expected = leftOutOnSave == 0 ? text : std::string(text).erase(at, 1);
      EXPECT_EQ(testing::Codes(back), testing::Codes(expected)) << unicode;
    }
  }
}

}  // namespace
}  // namespace orunel
