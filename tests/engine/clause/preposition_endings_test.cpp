// The ending a preposition gives the noun before it comes from the lexicon's prepending rows: one
// lookup in AttachPostposition, by the class of the noun, over a small fixture of its own.
#include <gtest/gtest.h>

#include "dictionary/word_codes.h"
#include "engine/clause/rendering.h"
#include "engine/clause/translation_context.h"
#include "morphology/suffix_join.h"
#include "support/fixture_dictionary.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

std::string T(const std::string& unicode) {
  return UnicodeToTam(unicode).value_or("?");
}

class PrepositionEndingsTest : public ::testing::Test {
 protected:
  static Dictionary& Fixture() {
    static FixtureDictionary fixture("preposition-endings",
                                     {{"prepending",
                                       "eword\tending\tperson\tliving\tthing\tinstrument\tfollows\treplaces\n"
                                       "toward\tஉக்கு\tஇடம்\t\tஇல்\t\t\t1\n"
                                       "with\tஉடன்\t\t\t\tஆல்\t\t1\n"
                                       "against\tஉக்கு\t\t\t\t\tஎதிராக\t1\n"
                                       "and\t-\t\t\t\t\t\t0\n"
                                       "near\t\t\t\t\t\t\t0\n"}});
    return fixture.dictionary();
  }
  void SetUp() override { context_.UseLexicon(Fixture().WordLexicon()); }

  // The noun "வீடு" with the preposition after it; own: the preposition's own Tamil.
  std::string Attach(const std::string& preposition, int nounClass, std::string own = "") {
    std::string toAlter = T("வீடு");
    WordRecord record{preposition, "", 0, 0, 0, 1, 0, 0, ""};
    own_ = T(own);
    return AttachPostposition(context_, toAlter, record, nounClass, own_);
  }
  std::string Joined(const std::string& ending, int nounClass) {
    std::string base = T("வீடு");
    std::string suffix = T(ending);
    int flag = 0;
    return SufAlter(base, suffix, static_cast<std::int16_t>(nounClass), flag);
  }

  TranslationContext context_;
  std::string own_;
};

TEST_F(PrepositionEndingsTest, TheNounsClassChoosesItsEndingElseTheCommonOne) {
  EXPECT_EQ(Attach("toward", Evid::HumanSingular), Joined("இடம்", Evid::HumanSingular));
  EXPECT_EQ(Attach("toward", Evid::Place), Joined("இல்", Evid::Place));
  // No ending of the living class in the row, nor for an unclassified noun: the common one.
  EXPECT_EQ(Attach("toward", Evid::HumanPlural), Joined("உக்கு", Evid::HumanPlural));
  EXPECT_EQ(Attach("toward", Evid::Unclassified), Joined("உக்கு", Evid::Unclassified));
}

TEST_F(PrepositionEndingsTest, AnInstrumentVerbGivesWithItsInstrumentEnding) {
  EXPECT_EQ(Attach("with", Evid::Place), Joined("உடன்", Evid::Place));
  context_.Word.InstrumentalVerb = true;
  EXPECT_EQ(Attach("with", Evid::Place), Joined("ஆல்", Evid::Place));
  // A row without an instrument ending keeps its own.
  EXPECT_EQ(Attach("toward", Evid::Place), Joined("இல்", Evid::Place));
}

TEST_F(PrepositionEndingsTest, APostpositionFollowsTheEndingAsItStands) {
  EXPECT_EQ(Attach("against", Evid::Place), Joined("உக்கு", Evid::Place) + " " + T("எதிராக"));
}

TEST_F(PrepositionEndingsTest, NothingOrTheOwnTamilWhereTheRowGivesNoEnding) {
  // "-": the noun takes nothing, and the preposition's own Tamil stays its own.
  EXPECT_EQ(Attach("and", Evid::Place, "மற்றும்"), T("வீடு"));
  EXPECT_EQ(own_, T("மற்றும்"));
  // An empty ending, or no row at all: the preposition's own Tamil is joined and used up.
  for (const char* preposition : {"near", "beside"}) {
    EXPECT_EQ(Attach(preposition, Evid::Place, "அருகில்"), Joined("அருகில்", Evid::Place)) << preposition;
    EXPECT_EQ(own_, "") << preposition;
  }
}

// Without a lexicon (a context no translator was made for) no preposition has an ending of its
// own: its own Tamil follows.
TEST(PrepositionEndingsWithoutLexicon, OwnTamilFollows) {
  TranslationContext context;
  std::string toAlter = T("வீடு");
  WordRecord record{"toward", "", 0, 0, 0, 1, 0, 0, ""};
  std::string own = T("அருகில்");
  std::string base = T("வீடு");
  std::string suffix = T("அருகில்");
  int flag = 0;
  EXPECT_EQ(AttachPostposition(context, toAlter, record, Evid::Place, own),
            SufAlter(base, suffix, static_cast<std::int16_t>(Evid::Place), flag));
}

}  // namespace
}  // namespace orunel::testing
