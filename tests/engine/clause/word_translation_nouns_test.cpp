#include "engine/clause/marks.h"
#include "engine/support/word_fixture.h"

namespace orunel::testing {
namespace {

TEST_F(WordTest, PronounSenseByPreference) {
  struct Case {
    const char* word;
    const char* option;
    int value;
    int part;
    const char* expected;
  };
  const Case cases[] = {
      {"we", "", 0, 0, "நாம்"},          {"we", "OFPerP", 1, 0, "நாங்கள்"},
      {"you", "", 0, 0, "நீ"},           {"you", "OYou", 1, 0, "நீங்கள்"},
      {"you", "", 0, 1, "உன்"},          {"you", "OYou", 1, 1, "உங்கள்"},  // outside the subject: +2
      {"he", "", 0, 0, "அவன்"},          {"he", "OHe", 1, 0, "அவர்"},
      {"she", "", 0, 0, "அவள்"},         {"she", "OShe", 1, 0, "அவர்"},
      {"they", "", 0, 0, "அவை"},        {"they", "OThey", 1, 0, "அவர்கள்"},
      {"them", "OThey", 1, 1, "அவர்கள்"},
  };
  for (const Case& c : cases) {
    context_ = TranslationContext{};
    if (std::string(c.option) == "OFPerP") context_.Options.OFPerP = c.value;
    if (std::string(c.option) == "OYou") context_.Options.OYou = c.value;
    if (std::string(c.option) == "OHe") context_.Options.OHe = c.value;
    if (std::string(c.option) == "OShe") context_.Options.OShe = c.value;
    if (std::string(c.option) == "OThey") context_.Options.OThey = c.value;
    const std::string tamil = Con1(c.word, "", c.part);
    EXPECT_EQ(tamil, T(c.expected)) << c.word << " " << c.option << ": got " << U(tamil);
  }
}

TEST_F(WordTest, PronounSenseFromThePreviousSentence) {
  context_.Clause.AntecedentState = 2;
  EXPECT_TAMIL(Con1("he"), "இவன்");
  EXPECT_EQ(context_.Clause.AntecedentState, 0);
  EXPECT_EQ(context_.Word.LastPronounSense, 2);

  // they after a masculine first noun refers to men.
  context_ = TranslationContext{};
  context_.Clause.FirstNounClass = 5;
  std::string word = "they", next;
  EXPECT_TAMIL(words_->con1(word, "verb", next, 1, Constituent::Subject), "அவன்கள்");
}

TEST_F(WordTest, ReflexivePronounBeforeAPreposition) {
  context_.Clause.SubjectClass = 5;
  EXPECT_TAMIL(Con1("yourself", "with", 2, false), "உன்னுடன்");  // OYou + 7
  context_.Options.OYou = 1;
  EXPECT_TAMIL(Con1("yourself", "with", 2, false), "உங்களுடன்");
}

TEST_F(WordTest, WhoAreYouReloadsThePreferences) {
  host_.storedOptions["OYou"] = 1;
  EXPECT_TAMIL(Con1("whoareyou"), "நீ");  // no ambigue sense: the word row stays
  EXPECT_EQ(context_.Options.OYou, 1);
  EXPECT_EQ(std::count(host_.questions.begin(), host_.questions.end(), "load options"), 1);
  Con1("you");
  EXPECT_EQ(std::count(host_.questions.begin(), host_.questions.end(), "load options"), 1);
}

TEST_F(WordTest, PossessiveEndingBeforeTheCopula) {
  context_.Clause.SubjectClass = 5;
  context_.Clause.TenseCode = 1;
  EXPECT_TAMIL(Con1("theirs", "is", 2, false), "அவர்களுடையது");
  context_.Word.LookupMode = false;
  EXPECT_TAMIL(Con1("its", "is", 2, false), "அதனுடைய");
}

TEST_F(WordTest, ObjectBeforeAVerbTakesTheAccusativeByItsEvid) {
  context_.Clause.SubjectClass = 5;
  EXPECT_TAMIL(Con1("rice", "ate", 2, false), "அரிசியை");  // evid 2
  EXPECT_EQ(context_.Word.CaseSuffixFlag, 0);              // moved onto the record as nid 131
  EXPECT_EQ(context_.WordRecords.LastAppended()->nid, 131);
  EXPECT_TAMIL(Con1("boy", "ate", 2, false), "பையனை");  // evid 0
  EXPECT_TAMIL(Con1("boys", "ate", 2, false), "பையன்களை");
  // In the subject, before the copula, or after "and": no accusative.
  EXPECT_TAMIL(Con1("rice", "ate", 0, false), "அரிசி");
  context_.Word.AndCase = true;
  EXPECT_TAMIL(Con1("rice", "ate", 2, false), "அரிசி");
  EXPECT_FALSE(context_.Word.AndCase);
  // A reflexive pronoun never takes it.
  EXPECT_TAMIL(Con1("yourself", "ate", 2, false), "உன்னை");
}

TEST_F(WordTest, ThisWithoutANounIsThePronoun) {
  context_.Clause.SubjectClass = 5;
  EXPECT_TAMIL(Con1("this", "book", 2, false), "இந்த");  // before a noun: the determiner
  EXPECT_TAMIL(Con1("this", "ate", 2, false), "இதனை");  // before a verb: the pronoun, as object
  EXPECT_TAMIL(Con1("this", "", 2, false), "இது");      // last word
}

// A clause part joined to the previous one with a blank: the first noun before a verb waits,
// the next takes the accusative of a place.
TEST_F(WordTest, CaseContextDelaysTheAccusative) {
  context_.Clause.SubjectClass = 5;
  context_.Clause.CaseContext = 1;
  EXPECT_TAMIL(Con1("boy", "ate", 2, false), "பையன்");
  EXPECT_EQ(context_.Clause.CaseContext, 2);
  EXPECT_TAMIL(Con1("boy", "ate", 2, false), "பையனை");
  EXPECT_EQ(context_.Clause.CaseContext, 0);
}

TEST_F(WordTest, AndAndTheyFlags) {
  Con1("and", "boy", 0, false);
  EXPECT_TRUE(context_.Word.AndCase);
  Con1("they");
  EXPECT_TRUE(context_.Word.TheySeen);
}

TEST_F(WordTest, NobodyMakesTheSubjectClassEleven) {
  Con1("nobody", "", 0);
  EXPECT_EQ(context_.Clause.SubjectClass, 11);
}

// A leading "no" before its "and" (no boy came: எந்தப் பையனும்): the "and" is no list's, so the
// subject is not plural, and its class is left to its noun.
TEST_F(WordTest, ALeadingNoBeforeItsAndLeavesTheSubjectToItsNoun) {
  context_.Clause.SubjectClass = 5;
  context_.Word.SubjectAnd = true;
  EXPECT_TAMIL(Con1(MarkWord(PhraseMark::NotAny), "and", 0, false), "எந்த");
  EXPECT_EQ(context_.Clause.SubjectClass, 0);
  EXPECT_FALSE(context_.Word.SubjectAnd);
}

TEST_F(WordTest, CoordinatedSubjectBecomesPlural) {
  context_.Word.SubjectAnd = true;
  Con1("boy", "and", 0, false);
  EXPECT_EQ(context_.Clause.SubjectClass, 7);
  EXPECT_EQ(context_.Word.PluralGender, 1);
}

}  // namespace
}  // namespace orunel::testing
