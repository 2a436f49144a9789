// The future forms of a verb kept as ready stems, made from its infinitive or joined after a stem
// in the long aa, each on Tamil words given by hand.
#include "engine/clause/stored_stem_joins.h"

#include <gtest/gtest.h>

#include <string>

#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

std::string Tam(const char* unicode) {
  return UnicodeToTam(unicode).value_or("?");
}
std::string Unicode(const std::string& tam) {
  return TamToUnicode(tam);
}

TEST(StoredStemJoinsTest, TheNeuterFutureAndItsNegativeComeFromTheInfinitive) {
  EXPECT_EQ(Unicode(NeuterFutureFromInfinitive(Tam("விழ"))), "விழும்");
  EXPECT_EQ(Unicode(NeuterFutureFromInfinitive(Tam("ஆக"))), "ஆகும்");
  EXPECT_EQ(Unicode(NeuterNegativeFromInfinitive(Tam("விழ"))), "விழாது");
  EXPECT_EQ(Unicode(NeuterNegativeFromInfinitive(Tam("ஆக"))), "ஆகாது");
  // An infinitive that does not end in a consonant with its a has no such form.
  for (const char* infinitive : {"போ", "அ", "தேவை", ""}) {
    EXPECT_EQ(NeuterFutureFromInfinitive(Tam(infinitive)), "") << infinitive;
    EXPECT_EQ(NeuterNegativeFromInfinitive(Tam(infinitive)), "") << infinitive;
  }
}

TEST(StoredStemJoinsTest, AStemInTheLongAaTakesTheGlideBeforeAVowel) {
  EXPECT_EQ(Unicode(JoinAfterLongAa(Tam("ஆகா"), Tam("ஆள்"))), "ஆகாவாள்");
  EXPECT_EQ(Unicode(JoinAfterLongAa(Tam("ஆகா"), Tam("ஏன்"))), "ஆகாவேன்");
  // Another stem, a suffix in a consonant, or nothing to join.
  EXPECT_EQ(JoinAfterLongAa(Tam("விழு"), Tam("ஆள்")), "");
  EXPECT_EQ(JoinAfterLongAa(Tam("ஆகா"), Tam("து")), "");
  EXPECT_EQ(JoinAfterLongAa("", Tam("ஆள்")), "");
  EXPECT_EQ(JoinAfterLongAa(Tam("ஆகா"), ""), "");
}

}  // namespace
}  // namespace orunel
