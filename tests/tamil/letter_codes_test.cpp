/*
 * Checks the letter-code helpers: each code is "T" plus a two-digit consonant index and a
 * two-digit vowel index, and it converts to a letter and back to the same code. Malformed codes
 * give kInvalidLetterCode, and letters outside the table give an empty code. Letter class, index
 * and vowel-lengthening helpers are checked against single letters.
 */
#include "tamil/letter_codes.h"

#include <gtest/gtest.h>

#include "tamil/tamil_text.h"

namespace orunel {
namespace {

TEST(LetterCodes, AllCodesRoundTrip) {
  int codes = 0;
  // Consonants run 0 to 23 and vowels 0 to 12, so there are 24 × 13 = 312 pairs; the count at the
  // end shows that the loops reached every pair.
  for (int cc = 0; cc <= 23; ++cc) {
    for (int vv = 0; vv <= 12; ++vv) {
      const std::string code = MakeLetterCode(cc, vv);
      const std::string letter = CodeToLetter(code);
      ASSERT_NE(letter, kInvalidLetterCode) << code;
      EXPECT_EQ(LetterToCode(letter), code);
      // Each letter's glyphs split back into that one letter.
      std::string copy = letter;
      EXPECT_EQ(TamilSplit(copy), 1) << code;
      ++codes;
    }
  }
  EXPECT_EQ(codes, 312);
}

TEST(LetterCodes, MakeAndConvertExamples) {
  // Each index is padded to two digits: (1, 2) gives "T0102" and (12, 10) gives "T1210".
  EXPECT_EQ(MakeLetterCode(1, 2), "T0102");
  EXPECT_EQ(MakeLetterCode(12, 10), "T1210");
  EXPECT_EQ(CodeToLetter("T0102"), tam({232, 163}));
  EXPECT_EQ(CodeToLetter("T1905"), tam({250, 167}));
  EXPECT_EQ(CodeToLetter("T0012"), tam({229, 247}));
  EXPECT_EQ(CodeToLetter("T0000"), tam({231}));
}

TEST(LetterCodes, InvalidCodesAnswerTheErrorText) {
  // The cases cover a lowercase prefix, too few or too many digits, consonant 24 and vowel 13 just
  // past their ranges, letters in place of digits, and the empty string.
  for (const char* code : {"t0102", "T010", "T01020", "T2400", "T0013", "T0113", "TAB01", ""})
    EXPECT_EQ(CodeToLetter(code), kInvalidLetterCode) << code;
}

TEST(LetterCodes, LettersWithoutACode) {
  EXPECT_EQ(LetterToCode(tam({232, 167})), "");  // the spacing u sign is for grantha only
  EXPECT_EQ(LetterToCode(tam({250, 167})), "T1905");
  // A lone unlisted code, a blank, a letter with a trailing blank, the empty string and several
  // codes together all give the empty code, not kInvalidLetterCode.
  for (const std::string& letter :
       {tam({255}), tam({32}), tam({232, 163, 32}), std::string(), tam({65, 66, 67, 68})})
    EXPECT_EQ(LetterToCode(letter), "");
}

TEST(LetterClasses, ClassOfEachKindOfLetter) {
  const std::pair<std::string, std::string> cases[] = {
      {tam({231}), "Q"}, {tam({130}), "M"},      {tam({220}), "u"},           {tam({228}), "U"},
      {tam({232}), "k"}, {tam({172, 232}), "K"}, {tam({170, 232, 247}), "K"}, {tam({255}), ""},
      {tam({65}), "k"},  {tam({195}), "K"},
  };
  for (const auto& [letter, cls] : cases) EXPECT_EQ(LetterClass(letter), cls);
}

// A letter with no consonant gives an empty class; a consonant gives its class whatever vowel it
// carries.
TEST(LetterClasses, ConsonantClassIgnoresTheVowel) {
  EXPECT_EQ(ConsonantClass(tam({220})), "");
  EXPECT_EQ(ConsonantClass(tam({231})), "");
  EXPECT_EQ(ConsonantClass(tam({250})), "V");
  EXPECT_EQ(ConsonantClass(tam({65})), "V");
  EXPECT_EQ(ConsonantClass(tam({130})), "V");
  EXPECT_EQ(ConsonantClass(tam({241})), "M");  // ma
  EXPECT_EQ(ConsonantClass(tam({139})), "M");  // m
  EXPECT_EQ(ConsonantClass(tam({152})), "E");  // r
  EXPECT_EQ(ConsonantClass(tam({193})), "V");  // rru
}

TEST(LetterClasses, IndexesOfLetters) {
  // Index 0 is both a real index (tam({231}) is code T0000) and the answer for a letter outside
  // the table.
  EXPECT_EQ(GetVowelIdx(tam({255})), 0);
  EXPECT_EQ(GetConsIdx(tam({255})), 0);
  EXPECT_EQ(GetVowelIdx(tam({231})), 0);
  // tam({65}) has consonant 1 and vowel 3, so its code would be T0103.
  EXPECT_EQ(GetConsIdx(tam({65})), 1);
  EXPECT_EQ(GetVowelIdx(tam({65})), 3);
  EXPECT_EQ(GetVowelIdx(" "), 0);
}

TEST(LetterClasses, LengthenVowel) {
  EXPECT_EQ(LengthenVowel(tam({176})), tam({195}));                      // ku -> kuu
  EXPECT_EQ(LengthenVowel(tam({170, 232, 163})), tam({171, 232, 163}));  // ko -> koo
  EXPECT_EQ(LengthenVowel(tam({250, 167})), tam({250, 168}));            // su -> suu
  EXPECT_EQ(LengthenVowel(tam({220})), tam({221}));                      // a -> aa
  EXPECT_EQ(LengthenVowel(tam({232})), tam({232, 163}));                 // ka -> kaa
  // A letter that is already long, or has no long form, comes back unchanged; text of blanks alone
  // comes back empty.
  EXPECT_EQ(LengthenVowel(tam({232, 163})), tam({232, 163}));
  EXPECT_EQ(LengthenVowel(tam({130})), tam({130}));
  EXPECT_EQ(LengthenVowel("  "), "");
}

}  // namespace
}  // namespace orunel
