// Words no dictionary table holds: abbreviations and the extension answer, held dotted words,
// times, and the dialogue that adds a missing word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/sentence_fixture.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;
constexpr const char* kNotFound =
    "message: 'xyzzy' -word not found in dictionary can we transliterate this word";

class MissingWordsTest : public SentenceTest {
 protected:
  // The questions after the options reload.
  Words Questions() const {
    Words questions;
    for (const auto& q : host_.questions)
      if (q != "load options") questions.push_back(q);
    return questions;
  }
  void AddToWordTable(const std::string& word) {
    ASSERT_TRUE(dictionary().DictDb->Execute(
        "INSERT INTO word (eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid) "
        "VALUES (?, 'x', 0, 8, 0, 0, 0, 0, '', 99)",
        {word}));
  }
};

TEST_F(MissingWordsTest, AMissingLastWordAsksForTheNextPieceFirst) {
  EXPECT_EQ(Translate("he met mr", 0), SentenceTranslator::kExtension);
  EXPECT_TRUE(Questions().empty());
  // A clock time standing last is held as a time, not taken for a cut abbreviation.
  EXPECT_NE(Translate("he saw 5:30", 0), SentenceTranslator::kExtension);
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(context_.Buffers.HeldParts.back(), "5:30");
  // A held passage standing last is no cut abbreviation.
  context_.Buffers.HeldParts = {"(x)"};
  Translate("he saw \x01SSB00000", 0);
  EXPECT_EQ(ReachedWords(), (Words{"he", "saw", "\x01tmp00001"}));
}

// A word with letters English does not write (Windows-1252 é, ó, ü) is a name, held whole as it is:
// "café" and the "ód" of Łódź were asked about, one after the other, as missing words.
TEST_F(MissingWordsTest, AWordWithLettersOutsideEnglishIsHeldAsItIsWithoutAQuestion) {
  for (const char* text : {"he met caf\xe9 today",
                           "he met \xf3"
                           "d today",
                           "he met M\xfcnchen", "he met caf\xe9"}) {
    SCOPED_TRACE(text);
    host_.questions.clear();
    context_.Buffers.HeldParts.clear();
    Translate(text);
    EXPECT_TRUE(Questions().empty());
    ASSERT_FALSE(context_.Buffers.HeldParts.empty());
    const std::string held = context_.Buffers.HeldParts.back();
    EXPECT_NE(std::string(text).find(held), std::string::npos) << held;
  }
}

TEST_F(MissingWordsTest, TheLastWordOfTheTextIsOfferedAsAnAbbreviationWhenItCanBeOne) {
  host_.yesNoAnswers = {true};
  Translate("he met j.q");
  EXPECT_EQ(Questions(), (Words{"yes/no: Is the Word 'j.q' Abbreviation."}));
  EXPECT_EQ(ReachedWords(), (Words{"he", "met", "\x01tmp00000"}));
  EXPECT_EQ(context_.Buffers.HeldParts, (Words{"j.q"}));
  EXPECT_EQ(ReachedCall().WordAttributes.GetRow(2),
            (WordAttributeTable::Row{"\x01tmp00000", "0", "8", "0", "0", "0", "", "0", "0", ""}));

  // No: the word-type chooser, without the notice; cancelled, the sentence is given up.
  host_.questions.clear();
  engine_->reached.clear();
  EXPECT_EQ(Translate("he met j.q"), "");
  EXPECT_EQ(Questions(), (Words{"yes/no: Is the Word 'j.q' Abbreviation.", "word type chooser"}));
  EXPECT_TRUE(engine_->reached.empty());
}

// Only a word of table appint, a single letter or dotted letters can be an abbreviation; any other
// unknown last word is reported missing, as it would be in mid-sentence.
TEST_F(MissingWordsTest, AnUnknownLastWordThatCannotBeAnAbbreviationIsMissing) {
  struct Case {
    const char* english;
    const char* word;
    bool abbreviation;
  };
  const Case cases[] = {
      {"he met xyzzy", "xyzzy", false}, {"he met the violin", "violin", false},
      {"he met mr", "mr", true},        {"he met q", "q", true},
      {"he met u.s", "u.s", true},
  };
  for (const Case& c : cases) {
    host_.questions.clear();
    const std::string asked = c.abbreviation
                                  ? "yes/no: Is the Word '" + std::string(c.word) + "' Abbreviation."
                                  : "message: '" + std::string(c.word) +
                                        "' -word not found in dictionary can we transliterate this word";
    EXPECT_EQ(Translate(c.english), "") << c.english;
    ASSERT_FALSE(Questions().empty()) << c.english;
    EXPECT_EQ(Questions().front(), asked) << c.english;
  }
}

TEST_F(MissingWordsTest, DottedWordsAndTimesAreHeldWithoutAQuestion) {
  Translate("he met j.r. smith today");
  EXPECT_EQ(ReachedWords(), (Words{"he", "met", "\x01tmp00000", "smith", "today"}));
  context_.Buffers.HeldParts.clear();
  Translate("he met j.r smith today");
  EXPECT_EQ(context_.Buffers.HeldParts, (Words{"j.r"}));
  context_.Buffers.HeldParts.clear();
  // The "pm" goes with the time; the next word is looked up on its own.
  const SentenceCall& time = (Translate("he came 5:30 pm today"), ReachedCall());
  EXPECT_EQ(context_.Buffers.HeldParts, (Words{"5:30 pm"}));
  EXPECT_EQ(time.WordRowCount, 4);
  EXPECT_EQ(time.WordAttributes.Text(3, kAttrWord), "today");
  context_.Buffers.HeldParts.clear();
  Translate("he came 5:30 today");
  EXPECT_EQ(context_.Buffers.HeldParts, (Words{"5:30"}));
  EXPECT_TRUE(Questions().empty());
}

TEST_F(MissingWordsTest, AMissingWordInMidSentenceIsReportedAndCanBeAdded) {
  // Cancelled: the sentence is given up.
  EXPECT_EQ(Translate("he saw xyzzy today"), "");
  EXPECT_EQ(Questions(), (Words{kNotFound, "word type chooser"}));
  EXPECT_TRUE(engine_->reached.empty());

  // A noun saved in the noun form: the word is looked up again and the sentence goes on.
  host_.questions.clear();
  host_.wordTypeAnswers = {2};
  host_.nounFormAnswers.push_back({[&](const std::string& word) { AddToWordTable(word); }, true});
  Translate("he saw xyzzy today");
  EXPECT_EQ(Questions(), (Words{kNotFound, "word type chooser", "noun form: xyzzy"}));
  EXPECT_EQ(ReachedWords(), (Words{"he", "saw", "xyzzy", "today"}));
  EXPECT_EQ(ReachedCall().WordAttributes.Text(2, kAttrWordid), "99");
  EXPECT_EQ(host_.NewWordType(), 0);
}

TEST_F(MissingWordsTest, EachWordTypeOpensItsForm) {
  const struct {
    int type;
    Words forms;
  } cases[] = {
      {1, {"verb form: xyzzy"}},
      {3, {"noun form: xyzzy"}},
      {4, {"noun form: xyzzy"}},
      {5, {"phrase form: xyzzy"}},
      {7, {"phrase form: xyzzy"}},
      {6, {}},
      {8, {}},
  };
  for (const auto& c : cases) {
    host_.questions.clear();
    host_.wordTypeAnswers = {c.type};
    // Closed without saving (the phrase form never reports a save): the sentence is given up.
    EXPECT_EQ(Translate("he saw xyzzy today"), "") << c.type;
    Words expected{kNotFound, "word type chooser"};
    expected.insert(expected.end(), c.forms.begin(), c.forms.end());
    EXPECT_EQ(Questions(), expected) << c.type;
    EXPECT_EQ(host_.NewWordType(), 0);
  }
  EXPECT_TRUE(engine_->reached.empty());
}

TEST_F(MissingWordsTest, AWordSavedButStillMissingIsOfferedAgainOnlySoOften) {
  for (int k = 0; k <= SentenceTranslator::kMaxAddAttempts; ++k) {
    host_.wordTypeAnswers.push_back(2);
    host_.nounFormAnswers.push_back({nullptr, true});
  }
  EXPECT_EQ(Translate("he saw xyzzy today"), "");
  EXPECT_EQ(std::count(host_.questions.begin(), host_.questions.end(), "noun form: xyzzy"),
            SentenceTranslator::kMaxAddAttempts);
}

}  // namespace
}  // namespace orunel::testing
