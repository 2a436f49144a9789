// The addressee of a clause the case frames leave (a command, a verb after a modal), on
// constituents and rows built by hand over a small dictionary whose verb table gives "tell" and
// "explain" the addressee frame, "listen" the hearer frame and "give" none.
#include "engine/sentence/frame/addressee.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

class AddresseeTest : public ::testing::Test {
 protected:
  // The addressee's frame of the verb group and rest placed at the rows, and the constituents
  // once it has moved their words (as cut where there is none).
  struct Found {
    std::optional<FramedClause> clause;
    Constituents parts;
  };
  Found Find(const std::vector<std::string>& rows, const std::string& verbGroup, const std::string& rest = "",
             bool whQuestion = false) {
    const LookedUp looked = Rows(rows);
    Found found;
    found.parts.VerbGroup = WordsBetweenBlanks(verbGroup);
    found.parts.Rest = WordsBetweenBlanks(rest);
    PlaceGivenPhrases(looked.words, found.parts);
    found.clause = FindAddressee(looked.call, found.parts, whQuestion, fixture_.dictionary());
    if (found.clause) MoveThingToRest(*found.clause, found.parts);
    return found;
  }

  std::optional<FramedClause> Addressee(const std::vector<std::string>& rows, const std::string& verbGroup,
                                        const std::string& rest = "", bool whQuestion = false) {
    return Find(rows, verbGroup, rest, whQuestion).clause;
  }

  FixtureDictionary fixture_{
      "addressee", WithShippedLexicon({{"word", WordRows().Add(Entry("tell", " ").Vid(1).Id(106)).Tsv()},
                                       {"verb",
                                        "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n"
                                        "106\tசொல்\t1\t\t0\taddressee\n"
                                        "107\tவிளக்கு\t1\t\t0\taddressee\n"
                                        "108\tகொடு\t1\t\t0\t\n"
                                        "109\tகேள்\t1\t\t0\thearer\n"}})};
};

const char* const kTell = "tell 1 0 0 0 0 0 0 106";
const char* const kExplain = "explain 1 0 0 0 0 0 0 107";
const char* const kGive = "give 1 0 0 0 0 0 0 108";
const char* const kTo = "to 0 0 0 1 0 0";
const char* const kThe = "the 0 0 0 0 0 0";
const char* const kTeacher = "teacher 0 5 0 0 0 0";
const char* const kNews = "news 0 8 2 0 0 0";
const char* const kCan = "can 0 0 0 0 0 5";

TEST_F(AddresseeTest, ACommandsPersonAfterToOrAsItsObjectIsTheAddressee) {
  const auto spoken = Addressee({kTell, kTo, kThe, kTeacher}, "tell", "to the teacher");
  ASSERT_TRUE(spoken);
  EXPECT_EQ(spoken->frame, CaseFrame::Addressee);
  EXPECT_EQ(spoken->addressee, (Words{"the", "teacher"}));
  EXPECT_EQ(spoken->restWordsTaken, 3u);
  const auto told = Addressee({kTell, kThe, kTeacher, kThe, kNews}, "tell the teacher the news");
  ASSERT_TRUE(told);
  EXPECT_EQ(told->addressee, (Words{"the", "teacher"}));
  EXPECT_EQ(told->thing, (Words{"the", "news"}));
}

TEST_F(AddresseeTest, AModalBeforeTheVerbLeavesTheAddresseeAsItIs) {
  const auto asked = Addressee({kCan, kTell, kTo, kThe, kTeacher}, "can tell", "to the teacher");
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->verbGroup, (Words{"can", "tell"}));
  EXPECT_EQ(asked->addressee, (Words{"the", "teacher"}));
}

TEST_F(AddresseeTest, AThingSaidBeforeToKeepsItsPlaceAsTheObject) {
  const auto explained =
      Addressee({kExplain, kThe, kNews, kTo, kThe, kTeacher}, "explain the news", "to the teacher");
  ASSERT_TRUE(explained);
  EXPECT_EQ(explained->addressee, (Words{"the", "teacher"}));
  EXPECT_EQ(explained->thing, (Words{"the", "news"}));
  EXPECT_EQ(explained->restWordsTaken, 3u);
}

TEST_F(AddresseeTest, APhraseAfterThePersonFollowsItInTheRest) {
  const auto asked =
      Addressee({kTell, "him 0 5 0 0 1 0", "about 0 0 0 1 0 0", kThe, kNews}, "tell him about the news");
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->addressee, Words{"him"});
  EXPECT_TRUE(asked->thing.empty());
  EXPECT_EQ(asked->afterAddressee, (Words{"about", "the", "news"}));
}

// The moved words keep the rows they had: the person, the thing and a phrase after the person
// each at its place in the sentence; the case mark the frame puts in has none.
TEST_F(AddresseeTest, TheMovedWordsKeepTheirRows) {
  struct Case {
    std::vector<std::string> rows;
    std::string verbGroup, rest;
    Words movedGroup;
    PhraseRows groupRows, restRows;
  };
  const Case cases[] = {
      {{kTell, "him 0 5 0 0 1 0", "about 0 0 0 1 0 0", kThe, kNews},
       "tell him about the news",
       "",
       {"tell"},
       {0},
       {1, kNoRow, 2, 3, 4}},
      {{kTell, kTo, kThe, kTeacher}, "tell", "to the teacher", {"tell"}, {0}, {2, 3, kNoRow}},
      {{kExplain, kThe, kNews, kTo, kThe, kTeacher},
       "explain the news",
       "to the teacher",
       {"explain", "the", "news"},
       {0, 1, 2},
       {4, 5, kNoRow}},
  };
  for (const Case& c : cases) {
    const Found found = Find(c.rows, c.verbGroup, c.rest);
    ASSERT_TRUE(found.clause) << c.verbGroup;
    EXPECT_EQ(found.parts.VerbGroup, c.movedGroup) << c.verbGroup;
    EXPECT_EQ(found.parts.VerbGroupRows, c.groupRows) << c.verbGroup;
    EXPECT_EQ(found.parts.RestRows, c.restRows) << c.verbGroup;
  }
}

TEST_F(AddresseeTest, APersonListenedToIsHeardThroughWhatTheySay) {
  const char* const kListen = "listen 1 0 0 0 0 0 0 109";
  const auto teacher = Addressee({kListen, kThe, kTeacher}, "listen the teacher");
  ASSERT_TRUE(teacher);
  EXPECT_EQ(teacher->addressee, (Words{"the", "teacher"}));
  EXPECT_EQ(teacher->addresseeCase, CaseMark::Said);
  // A pronoun is the subject of what it says (நான் சொல்வதைக் கேள்).
  const auto me = Addressee({kListen, "me 0 1 0 0 1 0"}, "listen me");
  ASSERT_TRUE(me);
  EXPECT_EQ(me->addressee, Words{"i"});
  // A thing listened to stays the object (பாட்டைக் கேள்).
  EXPECT_FALSE(Addressee({kListen, kThe, kNews}, "listen the news"));
  // The one told keeps the owner's -இடம்.
  const auto told = Addressee({kTell, kTo, kThe, kTeacher}, "tell", "to the teacher");
  ASSERT_TRUE(told);
  EXPECT_EQ(told->addresseeCase, CaseMark::Owner);
}

TEST_F(AddresseeTest, NoAddresseeWhereNoPersonIsSaidToOrTheVerbHasNoSuchFrame) {
  // A verb that gives keeps the dative of "to".
  EXPECT_FALSE(Addressee({kGive, kTo, kThe, kTeacher}, "give", "to the teacher"));
  // A thing told with no person.
  EXPECT_FALSE(Addressee({kTell, "a 0 0 0 0 0 0", "story 0 8 2 0 0 0"}, "tell a story"));
  // One told to do something is the doer of the complement (tell him to wait).
  EXPECT_FALSE(Addressee({kTell, "him 0 5 0 0 1 0", kTo, "wait 1 0 0 0 0 0"}, "tell him", "to wait"));
  // Question words hold the place of what is asked.
  EXPECT_FALSE(Addressee({kTell, kTo, kThe, kTeacher}, "tell", "to the teacher", true));
  // A number counts the noun after it; it names no one.
  EXPECT_FALSE(Addressee({kTell, "two 0 1 0 0 0 11", "stories 0 8 2 0 0 0"}, "tell two stories"));
}

}  // namespace
}  // namespace orunel::testing
