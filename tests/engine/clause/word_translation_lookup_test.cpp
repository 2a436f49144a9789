/*
 * Checks how con1 looks up one English word and turns it into Tamil through the WordTest fixture,
 * reading its words_, context_ and host_ after each call. A call may rewrite its word and next
 * arguments in place, append a WordRecord to context_.WordRecords, set clause and word flags, and
 * record questions on the host. The tests cover plural altwords, numbers, sense choice by the next
 * word, the dropped present copula, held-word markers and the user's meaning chooser.
 */
#include "engine/support/word_fixture.h"

namespace orunel::testing {
namespace {

// The plural is rewritten in place to its base form, and the appended record keeps that base form.
// The subject class becomes 7 with PluralMarked 2 and PluralGender 1, and the host records exactly
// one question.
TEST_F(WordTest, PluralFoundThroughAltwordContinuesAsItsBaseForm) {
  std::string word = "boys", next;
  const std::string tamil = words_->con1(word, "verb", next, 0, Constituent::Subject);
  EXPECT_EQ(word, "boy");
  EXPECT_TAMIL(tamil, "பையன்கள்");
  EXPECT_EQ(context_.Word.PluralMarked, 2);
  EXPECT_EQ(context_.Clause.SubjectClass, 7);
  EXPECT_EQ(context_.Word.PluralGender, 1);
  ASSERT_NE(context_.WordRecords.LastAppended(), nullptr);
  EXPECT_EQ(context_.WordRecords.LastAppended()->eword, "boy");
  EXPECT_EQ(host_.questions, std::vector<std::string>{"selection font: tam-vazhan"});
}

TEST_F(WordTest, NumbersStandForThemselvesAndMissingWordsGiveNothing) {
  EXPECT_EQ(Con1("25"), "25");
  const WordRecord number = *context_.WordRecords.LastAppended();
  // A number gives its own digits as both the English and the Tamil word of its record.
  EXPECT_EQ(number, (WordRecord{"25", "25", 0, 8, 3, 0, 0, 2, ""}));
  EXPECT_EQ(Con1("zorblat"), "");
  EXPECT_EQ(Con1(""), "");
  // Two means the number's record plus the spare, so the missing word and the empty word appended
  // nothing.
  EXPECT_EQ(context_.WordRecords.Size(), 2);
}

TEST_F(WordTest, SenseChoiceByTheNextWord) {
  struct Case {
    const char* word;
    const char* next;
    const char* expected;
  };
  const Case cases[] = {
      {"few", "boys", "சில"},   // plural next word: sense 1
      {"few", "boy", "கொஞ்சம்"},  // singular: sense 2
      {"some", "mangoes", "சில"},
      {"some", "water", "கொஞ்சம்"},
      {"how", "tall", "எவ்வளவு"},  // an adjective follows: sense 0
      {"how", "quickly", "எவ்வளவு"},
      {"how", "boy", "எப்படி"},  // a noun follows: sense 1, which how does not have
  };
  for (const Case& c : cases) {
    // Each row starts from a fresh context, so records and flags left by an earlier row cannot
    // sway the sense chosen here.
    context_ = TranslationContext{};
    context_.Clause.SubjectClass = 5;
    EXPECT_EQ(Con1(c.word, c.next, 1, false), T(c.expected)) << c.word << " " << c.next;
  }
}

TEST_F(WordTest, MinusOneSenseOnlyAfterAnArticle) {
  // all has senses -1 and 1; a verb follows, so it is not noun-like.
  context_.Clause.SubjectClass = 5;
  // CurrentRecord stands for the word before: after "the" the sense -1 form எல்லாம் is chosen,
  // after a noun the plain எல்லா.
  context_.CurrentRecord.eword = "the";
  EXPECT_TAMIL(Con1("all", "ate", 1, false), "எல்லாம்");
  context_.CurrentRecord.eword = "boy";
  EXPECT_TAMIL(Con1("all", "ate", 1, false), "எல்லா");
}

// In the present tense, tense code 1, the noun before "is" comes back bare and sets LookupMode.
// The following "is" then yields nothing and clears it, so only the noun was recorded.
TEST_F(WordTest, PredicateNounBeforeThePresentCopulaDropsIt) {
  context_.Clause.SubjectClass = 5;
  context_.Clause.TenseCode = 1;
  EXPECT_TAMIL(Con1("boy", "is", 2, false), "பையன்");
  EXPECT_TRUE(context_.Word.LookupMode);
  EXPECT_EQ(Con1("is", "", 2), "");
  EXPECT_FALSE(context_.Word.LookupMode);
  EXPECT_EQ(context_.WordRecords.Size(), 2);

  // Negated: the dropped copula reads illai, to be placed in the spare record.
  context_.Clause.Negation = Negation::NegatedClause;
  // The noun call sets LookupMode again, so the negated copula that follows is dropped into இல்லை.
  Con1("boy", "is", 2, false);
  EXPECT_TAMIL(Con1("is", "", 2), "இல்லை");
  EXPECT_TRUE(context_.Word.VerbNegated);

  // In a question the noun takes aa; in another tense it takes aaka and the copula stays.
  context_ = TranslationContext{};
  context_.Clause.SubjectClass = 5;
  context_.Clause.TenseCode = 1;
  context_.Clause.Mood = Mood::DoQuestion;
  EXPECT_TAMIL(Con1("boy", "is", 2, false), "பையனா");
  // In the past, tense code 2, the copula is kept: LookupMode stays false for the following "was".
  context_ = TranslationContext{};
  context_.Clause.SubjectClass = 5;
  context_.Clause.TenseCode = 2;
  EXPECT_TAMIL(Con1("boy", "was", 2, false), "பையனாக");
  EXPECT_FALSE(context_.Word.LookupMode);
}

// The digits after the \x01tmp marker index HeldParts, so 00001 picks "i.b.m." and the reader
// gives its Tamil. A word without the marker byte, such as tmpabcde, gives nothing.
TEST_F(WordTest, HeldAbbreviationIsReadAndDropsAFollowingCopula) {
  context_.Buffers.HeldParts = {"u.n.", "i.b.m."};
  // The reader answers only for "i.b.m."; any other held text, "u.n." included, reads as empty.
  struct AbbreviationReader : HeldTextReader {
    std::string ReadHeldText(const std::string& held) override {
      return held == "i.b.m." ? T("ஐ.பி.எம்.") : std::string();
    }
  } reader;
  words_->SetHeldTextReader(reader);
  context_.Word.LookupMode = true;  // a held abbreviation is translated even while a drop waits
  EXPECT_TAMIL(Con1("\x01tmp00001", "is", 2, false), "ஐ.பி.எம்.");
  EXPECT_TRUE(context_.Word.LookupMode);
  EXPECT_EQ(*context_.WordRecords.LastAppended(), (WordRecord{"", T("ஐ.பி.எம்."), 0, 0, 0, 0, 0, 0, ""}));
  EXPECT_EQ(Con1("tmpabcde"), "");
}

TEST_F(WordTest, HeldWordIsLookedUpInAmbigue) {
  context_.Buffers.HeldWords = {"book"};
  // A \x01Temp marker indexes HeldWords instead of HeldParts, and word is rewritten to the held
  // word it names.
  std::string word = "\x01Temp00000", next;
  EXPECT_TAMIL(words_->con1(word, "verb", next, 1, Constituent::Rest), "நூல்");
  EXPECT_EQ(word, "book");
}

TEST_F(WordTest, NextHeldWordIsReplacedByItsWord) {
  context_.Buffers.HeldWords = {"books"};
  // The marker in next is replaced by "books" before the sense is chosen, so the plural next word
  // gives sense 1.
  std::string word = "few", next = "\x01Temp00000";
  context_.Clause.SubjectClass = 5;
  EXPECT_TAMIL(words_->con1(word, "", next, 1, Constituent::Rest), "சில");
  EXPECT_EQ(next, "books");
}

TEST_F(WordTest, MeaningChooserOffersTheSensesWhenTheUserChooses) {
  context_.Options.OAmb = 1;
  context_.Clause.SubjectClass = 5;
  // The one scripted answer gives நூல் for the first call, while AmbTword keeps the meaning the
  // chooser started from.
  host_.meaningAnswers.push_back({T("நூல்"), "", WordRecord{"book", "", 0, 8, 2, 0, 0, 0, "books"}});
  EXPECT_TAMIL(Con1("book", "", 1), "நூல்");
  EXPECT_EQ(host_.questions.back(), "meaning chooser: book");
  EXPECT_TAMIL(context_.Meaning.AmbTword, "புத்தகம்");

  // Closed without choosing: the current meaning stays.
  EXPECT_TAMIL(Con1("book", "", 1), "புத்தகம்");

  // System choice: no question.
  context_.Options.OAmb = 0;
  host_.questions.clear();
  EXPECT_TAMIL(Con1("book", "", 1), "புத்தகம்");
  // Other questions may still be recorded, but the chooser is not asked for "book".
  EXPECT_TRUE(host_.questions.empty() || host_.questions.back() != "meaning chooser: book");
}

// A chooser that has no further meanings to offer answers with an empty word; the word keeps its
// meaning instead of disappearing.
class EmptyChooserHost : public ScriptedClauseHost {
 public:
  // The base call records the question and takes any scripted answer; clearing AmbWord afterwards
  // makes every answer empty.
  void ShowMeaningChooser(MeaningExchange& exchange) override {
    ScriptedClauseHost::ShowMeaningChooser(exchange);
    exchange.AmbWord.clear();
  }
};

TEST_F(WordTest, EmptyChooserAnswerKeepsTheWord) {
  EmptyChooserHost host;
  // A translator of its own over the same context and dictionary, with the empty-answer host
  // serving in both host places.
  WordTranslator words(context_, dictionary(), host, host);
  context_.Options.OAmb = 1;
  context_.Clause.SubjectClass = 5;
  std::string word = "books", next;
  EXPECT_TAMIL(words.con1(word, "verb", next, 1, Constituent::Rest), "புத்தகங்கள்");
  // Two records mean that "books" was appended once, with its plural meaning kept.
  EXPECT_EQ(context_.WordRecords.Size(), 2);
}

TEST_F(WordTest, ToStoreUpdatesTheContextButAppendsNothing) {
  std::string word = "boy", next;
  // With the last argument true, the subject class and IsNoun are still set, yet Size stays 1:
  // only the spare, nothing appended.
  EXPECT_TAMIL(words_->con1(word, "verb", next, 0, Constituent::Subject, " 0", true), "பையன்");
  EXPECT_EQ(context_.WordRecords.Size(), 1);
  EXPECT_EQ(context_.Clause.SubjectClass, 5);
  EXPECT_TRUE(context_.Word.IsNoun);
}

// A CaseSuffixFlag of -1 becomes nid 131 on the next appended record and is cleared to 0 once it
// is used.
TEST_F(WordTest, CaseSuffixFlagMarksTheNextRecord) {
  context_.Word.CaseSuffixFlag = -1;
  Con1("boy", "", 1);
  EXPECT_EQ(context_.WordRecords.LastAppended()->nid, 131);
  EXPECT_EQ(context_.Word.CaseSuffixFlag, 0);
}

}  // namespace
}  // namespace orunel::testing
