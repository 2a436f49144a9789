// A noun ending in y (taay, naay, vaay) before a case suffix: the dative family drops its u
// (taaykku), the other vowel suffixes keep theirs (taayai, taayudan).
#include <gtest/gtest.h>

#include "morphology/case_suffix.h"
#include "support/tam_codes.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

using testing::Codes;

TEST(SufAlterFinalY, DativeFamilyJoinsWithoutU) {
  struct Case {
    const char* word;
    const char* suffix;
    const char* expected;
  };
  const Case cases[] = {
      {"தாய்", "உக்கு", "தாய்க்கு"},   {"தாய்", "உக்காக", "தாய்க்காக"}, {"நாய்", "உக்கு", "நாய்க்கு"},
      {"வாய்", "உக்குள்", "வாய்க்குள்"}, {"தாய்", "ஐ", "தாயை"},        {"தாய்", "உடன்", "தாயுடன்"},
      {"தாய்", "இல்", "தாயில்"},      {"கார்", "உக்கு", "காருக்கு"},
  };
  for (const Case& c : cases) {
    std::string word = *UnicodeToTam(c.word);
    std::string suffix = *UnicodeToTam(c.suffix);
    int flag = 0;
    EXPECT_EQ(Codes(SufAlter(word, suffix, 1, flag)), Codes(*UnicodeToTam(c.expected)))
        << c.word << " + " << c.suffix;
  }
}

}  // namespace
}  // namespace orunel
