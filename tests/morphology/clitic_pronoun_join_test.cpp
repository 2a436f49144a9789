// Indefinite pronouns with a clitic take a case ending on their stem, before the clitic; every
// other word joins as before.
#include <gtest/gtest.h>

#include <string>

#include "morphology/case_suffix.h"
#include "support/tam_from_unicode.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

// One join to check: the pronoun with its clitic, the case ending and the form expected, all three
// in Unicode.
struct CliticJoinCase {
  const char* word;
  const char* ending;
  const char* expected;
};

using testing::Tam;

// Both inputs go through Tam, are joined by SufAlter with 1 as its third argument, and the result
// comes back in Unicode; flag is taken by reference so the caller can read what SufAlter writes
// into it.
std::string Join(const char* word, const char* ending, int& flag) {
  std::string w = Tam(word);
  std::string s = Tam(ending);
  return TamToUnicode(SufAlter(w, s, 1, flag));
}

TEST(CliticPronounJoin, TheEndingGoesBeforeTheClitic) {
  const CliticJoinCase cases[] = {
      {"எதுவும்", "ஐ", "எதையும்"},
      {"எதுவும்", "உக்கு", "எதற்கும்"},
      {"எதுவும்", "இல்", "எதிலும்"},
      {"எதுவும்", "ஐப் பற்றி", "எதைப் பற்றியும்"},
      {"யாரும்", "ஐ", "யாரையும்"},
      {"யாரும்", "உக்கு", "யாருக்கும்"},
      {"யாரும்", "இடம்", "யாரிடமும்"},
      {"யாரோ", "ஐ", "யாரையோ"},
      {"யாரோ", "உக்கு", "யாருக்கோ"},
      {"யாரோ", "உக்காக", "யாருக்காகவோ"},
      {"ஏதோ", "ஐ", "எதையோ"},
      {"ஏதாவது", "ஐ", "எதையாவது"},
      {"யாராவது", "உக்கு", "யாருக்காவது"},
      {"எல்லாம்", "ஐ", "எல்லாவற்றையும்"},
      {"எல்லாம்", "உக்கு", "எல்லாவற்றுக்கும்"},
      {"எல்லாம்", "இல்", "எல்லாவற்றிலும்"},
      {"எல்லாம்", "ஐவிட", "எல்லாவற்றையும்விட"},
      {"எதுவும்", "ஐவிட", "எதையும்விட"},
  };
  for (const CliticJoinCase& c : cases) {
    // Each case starts its flag at zero, so a value left by an earlier join cannot carry into this
    // one.
    int flag = 0;
    EXPECT_EQ(Join(c.word, c.ending, flag), c.expected) << c.word << " + " << c.ending;
  }
}

// The flag a clitic pronoun gets must equal the flag an ordinary noun gets for the same ending,
// and must be nonzero, so moving the ending before the clitic cannot drop the marking.
TEST(CliticPronounJoin, AnAccusativeOrDativeIsFlaggedAsOnAnyWord) {
  for (const char* ending : {"ஐ", "உக்கு"}) {
    int flag = 0;
    Join("யாரோ", ending, flag);
    int plainFlag = 0;
    Join("பையன்", ending, plainFlag);
    EXPECT_EQ(flag, plainFlag) << ending;
    EXPECT_NE(flag, 0) << ending;
  }
}

// These nouns also end in -ம் but are not among the pronouns, so they must keep their ordinary
// joined form with no clitic handling.
TEST(CliticPronounJoin, OtherWordsInUmOrOoJoinAsBefore) {
  const CliticJoinCase cases[] = {
      {"பழம்", "ஐ", "பழத்தை"},
      {"மரம்", "உக்கு", "மரத்துக்கு"},
  };
  for (const CliticJoinCase& c : cases) {
    int flag = 0;
    EXPECT_EQ(Join(c.word, c.ending, flag), c.expected) << c.word << " + " << c.ending;
  }
}

}  // namespace
}  // namespace orunel
