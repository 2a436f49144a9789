// The mood phase: the question words that open a sentence, its mood, the participles and past
// forms that stand as nouns, the three-word exclamation; and the settling of the question, the
// one place that writes it into the clause context. First on rows built by hand, then on the
// words of sentences looked up in a small dictionary.
#include "engine/sentence/rows/mood.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/looked_up_sentence.h"
#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"

namespace orunel::testing {
namespace {

struct MoodCase {
  std::vector<std::string> rows;
  Mood mood;
  int leading;
  std::string whPhrase;
  bool negatedQuestion;
};

TEST(MoodTest, QuestionWordsAndMood) {
  const MoodCase cases[] = {
      {{"what 0 0 0 0 5 0", "do 1 0 0 0 0 0", "you 0 3 0 0 1 0", "want 1 0 0 0 0 0"},
       Mood::DoQuestion,
       1,
       "what",
       false},
      {{"how 0 0 0 0 5 0", "fast 0 0 0 0 3 0", "does 1 0 0 0 0 0", "he 0 5 0 0 1 0", "run 1 0 0 0 0 0"},
       Mood::AuxQuestion,
       2,
       "how fast",
       false},
      {{"who 0 0 0 0 5 0", "came 1 0 0 0 0 1", "here 0 0 0 0 3 0"}, Mood::Statement, 1, "who", false},
      {{"is 5 0 0 0 0 0", "he 0 5 0 0 1 0", "not 6 0 0 0 0 0", "coming 2 0 0 0 0 3"},
       Mood::AuxQuestion,
       0,
       "",
       false},
      {{"is 5 0 0 0 0 0", "not 6 0 0 0 0 0", "he 0 5 0 0 1 0", "coming 2 0 0 0 0 3"},
       Mood::AuxQuestion,
       0,
       "",
       true},
      {{"let 1 0 0 0 0 0", "us 0 2 0 0 1 0", "go 1 0 0 0 0 0"}, Mood::LetUs, 0, "", false},
      // A clause that a yes-no connector opens asks in statement order: its verb takes the ending.
      {{"whether 0 0 0 0 0 0", "she 0 5 0 0 1 0", "came 1 0 0 0 0 1"}, Mood::DoQuestion, 0, "", false},
      {{"let 1 0 0 0 0 0", "him 0 5 0 0 1 0", "go 1 0 0 0 0 0"}, Mood::LetOther, 0, "", false},
      // A leading "no" goes on over its "and" and its noun phrase, as "which" does.
      {{WithMarks("onone 0 0 0 0 5 0"), "and 0 0 0 0 0 0", "big 0 0 0 0 2 0", "dog 0 8 1 0 0 0",
        "barked 1 0 0 0 0 1", "here 0 0 0 0 3 0"},
       Mood::Statement,
       4,
       WithMarks("onone and big dog"),
       false},
  };
  for (const MoodCase& c : cases) {
    LookedUp rows = Rows(c.rows);
    TranslationContext context;
    context.UseLexicon(ShippedDictionaryLexicon());
    context.Clause.Mood = static_cast<Mood>(7);  // what an earlier sentence left
    const MoodResult result = FindMood(rows.call, rows.words, context);
    EXPECT_EQ(result.Question.Mood, c.mood) << c.rows[0] << " " << c.rows[1];
    EXPECT_EQ(result.Question.LeadingWhCount, c.leading) << c.rows[0] << " " << c.rows[1];
    EXPECT_EQ(result.Question.WhPhrase, c.whPhrase);
    EXPECT_FALSE(result.Question.WordAsked);
    EXPECT_EQ(context.Clause.Mood, static_cast<Mood>(7)) << "the question is settled later, once";
    EXPECT_EQ(result.NegatedQuestion, c.negatedQuestion) << c.rows[0] << " " << c.rows[1];
    EXPECT_EQ(context.Options.OInf, c.leading > 0 ? 1 : 0);
  }
}

TEST(MoodTest, NoWordAfterTheMoodWordLeavesTheMood) {
  for (auto wordRows :
       {std::vector<std::string>{"let 1 0 0 0 0 0"}, {"what 0 0 0 0 5 0", "is 5 0 0 0 0 0"}}) {
    LookedUp rows = Rows(wordRows);
    TranslationContext context;
    context.UseLexicon(ShippedDictionaryLexicon());
    context.Clause.Mood = Mood::AuxQuestion;
    EXPECT_EQ(FindMood(rows.call, rows.words, context).Question.Mood, Mood::AuxQuestion);
  }
}

TEST(MoodTest, TheSecondClauseKeepsTheMoodOfTheFirst) {
  LookedUp rows = Rows({"he 0 5 0 0 1 0", "came 1 0 0 0 0 1"});
  rows.call.SubClause = -1;
  TranslationContext context;
  context.UseLexicon(ShippedDictionaryLexicon());
  context.Clause.Mood = Mood::DoQuestion;
  EXPECT_EQ(FindMood(rows.call, rows.words, context).Question.Mood, Mood::DoQuestion);
}

TEST(MoodTest, ParticiplesAndNumbersStandingAsNounsAreRetagged) {
  LookedUp swimming = Rows({"swimming 2 0 0 0 0 3", "is 5 0 0 0 0 0", "good 0 0 0 0 2 0"});
  TranslationContext context;
  context.UseLexicon(ShippedDictionaryLexicon());
  const MoodResult result = FindMood(swimming.call, swimming.words, context);
  EXPECT_TRUE(result.NounRetagged);
  EXPECT_EQ(swimming.call.WordAttributes.Text(0, kAttrNid), "8") << "tense 3 is not turned into 1";

  LookedUp number = Rows({"he 0 5 0 0 1 0", "has 1 0 0 3 0 0", "42 0 8 3 0 0 2", "books 0 8 2 0 0 0 1"});
  FindMood(number.call, number.words, context);
  EXPECT_EQ(number.call.WordAttributes.Text(2, kAttrNid), "1");
  LookedUp afterArticle = Rows({"the 0 0 0 0 0 0", "5 0 8 3 0 0 2"});
  FindMood(afterArticle.call, afterArticle.words, context);
  EXPECT_EQ(afterArticle.call.WordAttributes.Text(1, kAttrNid), "8");
}

TEST(MoodTest, ThreeWordExclamationDropsTheCopula) {
  LookedUp rows = Rows({"swimming 2 0 0 0 0 3", "is 5 0 0 0 0 0", "relaxing 2 0 0 0 0 3"});
  TranslationContext context;
  context.UseLexicon(ShippedDictionaryLexicon());
  const MoodResult result = FindMood(rows.call, rows.words, context);
  EXPECT_TRUE(result.Vid5Dropped);
  EXPECT_EQ(context.Clause.ImperativeCheck, 1);
  EXPECT_EQ(rows.words[1], "");
  EXPECT_EQ(rows.call.WordAttributes.Text(2, kAttrNid), "8");
}

TEST(MoodTest, UnfilledRowsEndTheQuestionWordsAndCountAsAnAuxiliary) {
  // A time took its "pm" with it, so the rows run behind the words and the last rows are empty.
  LookedUp what = Rows({"what 0 0 0 0 5 0", "at", "5"});
  TranslationContext context;
  context.UseLexicon(ShippedDictionaryLexicon());
  const MoodResult result = FindMood(what.call, what.words, context);
  EXPECT_EQ(result.Question.WhPhrase, "");
  EXPECT_EQ(result.Question.LeadingWhCount, 0);

  LookedUp unfilledFirst = Rows({"x", "he 0 5 0 0 1 0"});
  EXPECT_EQ(FindMood(unfilledFirst.call, unfilledFirst.words, context).Question.Mood, Mood::AuxQuestion);
}

// The words the mood phase reads, as the lookup gives them.
const std::string kMoodWords = WordRows()
                                   .Add(Entry("what", "என்ன").Oid(5))
                                   .Add(Entry("who", "யார்").Oid(5))
                                   .Add(Entry("where", "எங்கே").Oid(5))
                                   .Add(Entry("how", "எப்படி").Oid(5))
                                   .Add(Entry("fast", "வேகமாக").Oid(3))
                                   .Add(Entry("do", " ").Vid(1).Id(1))
                                   .Add(Entry("does", " ").Vid(1).Id(1))
                                   .Add(Entry("did", " ").Vid(1).Tense(1).Id(1))
                                   .Add(Entry("is", "இரு").Vid(5))
                                   .Add(Entry("not", "இல்லை").Vid(6))
                                   .Add(Entry("let", " ").Vid(1).Id(2))
                                   .Add(Entry("go", " ").Vid(1).Id(3))
                                   .Add(Entry("want", " ").Vid(1).Id(4))
                                   .Add(Entry("run", " ").Vid(1).Id(5))
                                   .Add(Entry("came", " ").Vid(1).Tense(1).Id(6))
                                   .Add(Entry("coming", " ").Vid(2).Tense(3).Id(6))
                                   .Add(Entry("swimming", " ").Vid(2).Tense(3).Id(7))
                                   .Add(Entry("relaxing", " ").Vid(2).Tense(3).Id(8))
                                   .Add(Entry("he", "அவன்").Nid(5).Oid(1))
                                   .Add(Entry("you", "நீ").Nid(3).Oid(1))
                                   .Add(Entry("us", "நம்மை").Nid(2).Oid(1))
                                   .Add(Entry("him", "அவனை").Nid(5).Oid(1))
                                   .Add(Entry("here", "இங்கே").Oid(3))
                                   .Add(Entry("good", "நல்ல").Oid(2))
                                   .Add(Entry("be", "இரு").Vid(5))
                                   .Add(Entry("was", "இரு").Vid(5))
                                   .Add(Entry("she", "அவள்").Nid(6).Oid(1))
                                   .Add(Entry("i", "நான்").Nid(1).Oid(1))
                                   .Add(Entry("said", " ").Vid(1).Tense(1).Id(9))
                                   .Add(Entry("settled", " ").Vid(1).Tense(2).Id(10))
                                   .Add(Entry("know", " ").Vid(1).Id(11))
                                   .Add(Entry("the", " "))
                                   .Add(Entry("man", "மனிதன்").Nid(5))
                                   .Add(Entry("boy", "பையன்").Nid(5))
                                   .Add(Entry("in", " ").Pid(1))
                                   .Add(Entry("itself", "தான்").Nid(8).Oid(1))
                                   .Add(Entry("all", "எல்லா").Nid(7).Evid(1).Oid(2))
                                   .Add(Entry("asleep", "தூக்கத்தில்").Oid(3))
                                   .Add(Entry("could", " ").Vid(1).Evid(1).Tense(5))
                                   .Add(Entry("may", " ").Vid(1).Evid(2).Tense(4))
                                   .Add(Entry("had", " ").Vid(1).Pid(4).Tense(1).Id(12))
                                   .Add(Entry("been", "இரு").Vid(5).Tense(2))
                                   .Add(Entry("eaten", " ").Vid(1).Tense(2).Id(13))
                                   .Add(Entry("difficulty", "சிரமம்").Nid(8))
                                   .Add(Entry("walking", " ").Vid(2).Tense(3).Id(14))
                                   .Add(Entry("strain", "அழுத்தம்").Nid(8))
                                   .Add(Entry("your", "உன்"))
                                   .Add(Entry("eyes", "கண்கள்").Nid(7))
                                   .Add(Entry("god", "கடவுள்").Nid(7))
                                   .Add(Entry("keep", " ").Vid(1).Id(15))
                                   .Add(Entry("it", "அது").Nid(8).Oid(1))
                                   .Tsv();

class MoodLookupTest : public ::testing::Test {
 protected:
  // The mood phase alone on the looked-up words of the sentence, from a statement.
  MoodResult Find(const std::string& sentence, LookedUp* looked = nullptr) {
    return FindEnded(sentence, false, looked);
  }

  // As Find, for a sentence whose English ends in "?" when asked is true.
  MoodResult FindEnded(const std::string& sentence, bool asked, LookedUp* looked = nullptr) {
    LookedUp words = sentence_.LookUp(sentence);
    TranslationContext context = sentence_.FreshContext();
    context.Buffers.EndsWithQuestionMark = asked;
    const MoodResult result = FindMood(words.call, words.words, context);
    if (looked) *looked = words;
    return result;
  }

  LookedUpSentence sentence_{"mood", kMoodWords};
};

TEST_F(MoodLookupTest, QuestionWordsAndMoodOfLookedUpSentences) {
  const struct {
    const char* sentence;
    Mood mood;
    int leading;
    const char* whPhrase;
    bool negatedQuestion;
  } cases[] = {
      {"what do you want", Mood::DoQuestion, 1, "what", false},
      {"how fast does he run", Mood::AuxQuestion, 2, "how fast", false},
      {"who came here", Mood::Statement, 1, "who", false},
      {"where is he", Mood::AuxQuestion, 1, "where", false},
      {"is he not coming", Mood::AuxQuestion, 0, "", false},
      {"is not he coming", Mood::AuxQuestion, 0, "", true},
      {"let us go", Mood::LetUs, 0, "", false},
      {"let him go", Mood::LetOther, 0, "", false},
      {"he came here", Mood::Statement, 0, "", false},
  };
  for (const auto& c : cases) {
    const MoodResult result = Find(c.sentence);
    EXPECT_EQ(result.Question.Mood, c.mood) << c.sentence;
    EXPECT_EQ(result.Question.LeadingWhCount, c.leading) << c.sentence;
    EXPECT_EQ(result.Question.WhPhrase, c.whPhrase) << c.sentence;
    EXPECT_EQ(result.NegatedQuestion, c.negatedQuestion) << c.sentence;
  }
}

// "be" opens a command; an auxiliary before a predicate with no subject between states (the
// subject is left unsaid), before a subject it asks.
TEST_F(MoodLookupTest, ACommandOrAStatementWithoutItsSubjectDoesNotAsk) {
  const struct {
    const char* sentence;
    Mood mood;
  } cases[] = {
      {"be good", Mood::Statement},           {"be here", Mood::Statement},
      {"was settled here", Mood::Statement},  {"was good", Mood::Statement},
      {"is not good", Mood::Statement},       {"do not go", Mood::Statement},
      {"do not you go", Mood::DoQuestion},    {"was he here", Mood::AuxQuestion},
      {"is the man here", Mood::AuxQuestion}, {"is he coming", Mood::AuxQuestion},
      {"where is he", Mood::AuxQuestion},
  };
  for (const auto& c : cases) EXPECT_EQ(Find(c.sentence).Question.Mood, c.mood) << c.sentence;
}

// After an opening auxiliary, a word no subject begins with (a preposition, a second "be", a
// reflexive) states whatever the English ends with; the readings a question could share (a
// floating quantifier, "had" with no participle, a bare noun after "do not" or "may", "do" with no
// verb after it and no person alone) state only where the English does not end in "?". "may" that
// wishes or allows puts its subject first.
TEST_F(MoodLookupTest, AnOpeningAuxiliaryBeforeNoSubjectStates) {
  const struct {
    const char* sentence;
    Mood statedMood;
    Mood askedMood;
  } cases[] = {
      {"was in here", Mood::Statement, Mood::Statement},
      {"is not itself", Mood::Statement, Mood::Statement},
      {"could be here", Mood::Statement, Mood::Statement},
      {"had been here", Mood::Statement, Mood::Statement},
      {"was all asleep", Mood::Statement, Mood::AuxQuestion},
      {"was all in here", Mood::Statement, Mood::AuxQuestion},
      {"had difficulty walking", Mood::Statement, Mood::AuxQuestion},
      {"do not strain your eyes", Mood::Statement, Mood::DoQuestion},
      {"may god keep you", Mood::Statement, Mood::AuxQuestion},
      {"do it here", Mood::Statement, Mood::DoQuestion},
      {"did you", Mood::DoQuestion, Mood::DoQuestion},
      {"does it here", Mood::AuxQuestion, Mood::AuxQuestion},
      // A subject after the auxiliary asks, with "?" or without.
      {"had he eaten", Mood::AuxQuestion, Mood::AuxQuestion},
      {"was all the man here", Mood::AuxQuestion, Mood::AuxQuestion},
      {"may i go", Mood::AuxQuestion, Mood::AuxQuestion},
      {"do not you go", Mood::DoQuestion, Mood::DoQuestion},
      {"do you want", Mood::DoQuestion, Mood::DoQuestion},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindEnded(c.sentence, false).Question.Mood, c.statedMood) << c.sentence;
    EXPECT_EQ(FindEnded(c.sentence, true).Question.Mood, c.askedMood) << c.sentence << "?";
  }
  LookedUp wish;
  FindEnded("may god keep you", false, &wish);
  EXPECT_EQ(wish.words, (std::vector<std::string>{"god", "may", "keep", "you"}));
  EXPECT_EQ(wish.call.WordAttributes.Text(0, kAttrWord), "god");
  EXPECT_EQ(wish.call.WordAttributes.Text(1, kAttrWord), "may");
  LookedUp asked;
  FindEnded("may god keep you", true, &asked);
  EXPECT_EQ(asked.words[0], "may");
}

// A subject after a question word opens the clause it asks about: the question words end before
// it, and the past form after the subject stays its verb (i know what she said).
TEST_F(MoodLookupTest, TheQuestionWordsEndBeforeTheSubjectOfTheirClause) {
  const struct {
    const char* sentence;
    int leading;
    const char* whPhrase;
  } cases[] = {
      {"what she said", 1, "what"},
      {"what the man said", 1, "what"},
      {"what do you want", 1, "what"},
  };
  for (const auto& c : cases) {
    const MoodResult result = Find(c.sentence);
    EXPECT_EQ(result.Question.LeadingWhCount, c.leading) << c.sentence;
    EXPECT_EQ(result.Question.WhPhrase, c.whPhrase) << c.sentence;
  }
  for (const char* sentence : {"i know what she said", "i know what the man said"}) {
    LookedUp words;
    Find(sentence, &words);
    const int said = static_cast<int>(words.words.size()) - 1;  // the last word's row
    ASSERT_EQ(words.call.WordAttributes.Text(said, kAttrWord), "said") << sentence;
    EXPECT_EQ(words.call.WordAttributes.Number(said, kAttrNid), 0) << sentence;
  }
}

TEST_F(MoodLookupTest, ParticiplesStandingAsNounsAndTheThreeWordExclamation) {
  LookedUp good;
  EXPECT_TRUE(Find("swimming is good", &good).NounRetagged);
  EXPECT_EQ(good.call.WordAttributes.Text(0, kAttrNid), "8");
  EXPECT_EQ(good.words[1], "is");

  LookedUp words = sentence_.LookUp("swimming is relaxing");
  TranslationContext context = sentence_.FreshContext();
  const MoodResult result = FindMood(words.call, words.words, context);
  EXPECT_TRUE(result.Vid5Dropped);
  EXPECT_EQ(words.words, (std::vector<std::string>{"swimming", "", "relaxing"}));
  EXPECT_EQ(words.call.WordAttributes.Text(0, kAttrNid), "8");
  EXPECT_EQ(words.call.WordAttributes.Text(2, kAttrNid), "8");
  EXPECT_EQ(context.Clause.ImperativeCheck, 1);
}

// The phase finds the question; only SettleQuestion makes it the clause's.
TEST(SettleQuestionTest, TheQuestionIsWrittenOnceAndAnAskedWordStaysAsked) {
  ClauseContext clause;
  clause.Mood = Mood::LetOther;
  clause.LeadingWhCount = 3;
  MoodResult mood;
  ClauseQuestion who;
  who.LeadingWhCount = 1;
  who.WhPhrase = "who";
  who.WordAsked = true;
  SettleQuestion(who, mood, clause);
  EXPECT_EQ(clause.Mood, Mood::Statement);
  EXPECT_EQ(clause.LeadingWhCount, 1);
  EXPECT_TRUE(clause.QuestionWordAsked);
  EXPECT_EQ(mood.Question.WhPhrase, "who");

  // The second clause of the sentence asks nothing of its own: the sentence still asks.
  SettleQuestion(ClauseQuestion{}, mood, clause);
  EXPECT_EQ(clause.LeadingWhCount, 0);
  EXPECT_EQ(mood.Question.WhPhrase, "");
  EXPECT_TRUE(clause.QuestionWordAsked);
}

}  // namespace
}  // namespace orunel::testing
