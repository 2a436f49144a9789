// The future forms of a verb kept as ready stems, made from its infinitive or joined after a stem
// in the long aa or in u, each on Tamil words given by hand.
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

TEST(StoredStemJoinsTest, AFutureStemInTheLongAaOrInUTakesTheGlideBeforeAVowel) {
  struct Case {
    const char* stem;
    const char* suffix;
    const char* joined;
  };
  const Case cases[] = {
      {"ஆகா", "ஆள்", "ஆகாவாள்"},
      {"ஆகா", "ஏன்", "ஆகாவேன்"},
      // A final tu keeps its u and takes the glide: the noun sandhi would double it into the past.
      {"கோபப்படு", "ஆள்", "கோபப்படுவாள்"},
      {"புறப்படு", "ஓம்", "புறப்படுவோம்"},
      {"விழு", "ஆன்", "விழுவான்"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Unicode(JoinFutureGlide(Tam(c.stem), Tam(c.suffix))), c.joined) << c.stem << " + " << c.suffix;
  // Another stem, a suffix in a consonant, or nothing to join.
  EXPECT_EQ(JoinFutureGlide(Tam("தேவை"), Tam("ஆள்")), "");
  EXPECT_EQ(JoinFutureGlide(Tam("ஆகா"), Tam("து")), "");
  EXPECT_EQ(JoinFutureGlide("", Tam("ஆள்")), "");
  EXPECT_EQ(JoinFutureGlide(Tam("ஆகா"), ""), "");
}

}  // namespace
}  // namespace orunel
