// The joins a reflexive needs: the stems தன் and தம் before the dative and benefactive, and a verbal
// participle before the auxiliary கொள் of the reflexive verb form.
#include <gtest/gtest.h>

#include <string>

#include "morphology/case_suffix.h"
#include "morphology/sandhi.h"
#include "support/tam_from_unicode.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

using testing::Tam;

TEST(ReflexiveJoins, TheStemShortensBeforeTheDative) {
  struct Case {
    const char* stem;
    const char* suffix;
    const char* joined;
  };
  const Case cases[] = {
      {"தன்", "உக்கு", "தனக்கு"},   {"தன்", "உக்காக", "தனக்காக"}, {"தம்", "உக்கு", "தமக்கு"},
      {"தம்", "உக்காக", "தமக்காக"}, {"தன்", "ஐ", "தன்னை"},
  };
  for (const Case& c : cases) {
    std::string stem = Tam(c.stem);
    std::string suffix = Tam(c.suffix);
    int flag = 0;
    EXPECT_EQ(TamToUnicode(SufAlter(stem, suffix, 0, flag)), c.joined) << c.stem << " + " << c.suffix;
  }
}

// கொள் joins a participle as its participle கொண்டு does: the k doubles after -இ and after a doubled
// stop (பார்த்து), not after a nasal cluster (திறந்து).
TEST(ReflexiveJoins, AParticipleJoinsKolAsItJoinsKonndu) {
  struct Case {
    const char* participle;
    const char* joined;
  };
  const Case cases[] = {
      {"வெட்டி", "வெட்டிக்கொள்"},
      {"பார்த்து", "பார்த்துக்கொள்"},
      {"திறந்து", "திறந்துகொள்"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TamToUnicode(Tamil_Concat(Tam(c.participle), Tam("கொள்"))), c.joined) << c.participle;
}

}  // namespace
}  // namespace orunel
