// The cut of a simple clause into subject, verb group and rest, and the question as the cut finds
// it. First on rows built by hand, then on the words of sentences looked up in a small dictionary,
// from the question the mood phase found in them.
#include "engine/sentence/simple_clause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/sentence/constituents/subject_relative_words.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/looked_up_sentence.h"
#include "engine/sentence/rows/mood.h"
#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

// The cut of rows built by hand, from the question the mood phase would have found, with the
// relative words of its subject settled as the translator settles them after the cut.
SimpleClauseCut Cut(const std::vector<std::string>& wordRows, TranslationContext& context,
                    Mood mood = Mood::Statement, int leading = 0, std::vector<std::string>* words = nullptr,
                    const std::string& whPhrase = "") {
  LookedUp rows = Rows(wordRows);
  MoodResult result;
  result.Question.Mood = mood;
  result.Question.LeadingWhCount = leading;
  result.Question.WhPhrase = whPhrase;
  SimpleClauseCut cut = CutConstituents(rows.call, rows.words, result, context);
  SettleRelativeWordsInSubject(context.Words(), rows.call, cut.parts, rows.words);
  if (words) *words = rows.words;
  return cut;
}

TEST(SimpleClauseTest, SubjectVerbGroupAndRest) {
  TranslationContext context;
  context.UseLexicon(ShippedDictionaryLexicon());
  Constituents want =
      Cut({"i 0 1 0 0 1 0", "want 1 0 0 0 0 0", "to 0 0 0 1 0 0", "eat 1 0 0 0 0 0", "rice 0 8 2 0 0 0"},
          context)
          .parts;
  EXPECT_EQ(want.Subject, Words{"i"});
  EXPECT_EQ(want.VerbGroup, Words{"want"});
  EXPECT_EQ(want.Rest, (Words{"to", "eat", "rice"}));
  // Each word keeps its place in the sentence, which is its row.
  EXPECT_EQ(want.SubjectRows, PhraseRows{0});
  EXPECT_EQ(want.VerbGroupRows, PhraseRows{1});
  EXPECT_EQ(want.RestRows, (PhraseRows{2, 3, 4}));

  Constituents eat = Cut({"i 0 1 0 0 1 0", "eat 1 0 0 0 0 0", "rice 0 8 2 0 0 0"}, context).parts;
  EXPECT_EQ(eat.Subject, Words{"i"});
  EXPECT_EQ(eat.VerbGroup, (Words{"eat", "rice"}));
  EXPECT_EQ(eat.Rest, Words{});
  EXPECT_EQ(eat.LastSubjectNid, "1");

  Constituents command = Cut({"go 1 0 0 0 0 0", "to 0 0 0 1 0 0", "home 0 8 2 0 0 0"}, context).parts;
  EXPECT_EQ(command.Subject, Words{});
  EXPECT_EQ(command.VerbGroup, (Words{"go", "to", "home"}));
}

TEST(SimpleClauseTest, AQuestionAuxiliaryHeadsTheVerbGroup) {
  TranslationContext context;
  context.UseLexicon(ShippedDictionaryLexicon());
  const SimpleClauseCut does =
      Cut({"does 1 0 0 0 0 0", "he 0 5 0 0 1 0", "go 1 0 0 0 0 0"}, context, Mood::AuxQuestion);
  EXPECT_EQ(does.parts.Subject, Words{"he"});
  EXPECT_EQ(does.parts.VerbGroup, (Words{"does", "go"}));
  EXPECT_TRUE(does.parts.AuxMoved);
  // The moved auxiliary keeps its own row, before the subject's.
  EXPECT_EQ(does.parts.SubjectRows, PhraseRows{1});
  EXPECT_EQ(does.parts.VerbGroupRows, (PhraseRows{0, 2}));
  EXPECT_EQ(does.question.Mood, Mood::AuxQuestion);

  const SimpleClauseCut let =
      Cut({"let 1 0 0 0 0 0", "us 0 2 0 0 1 0", "go 1 0 0 0 0 0"}, context, Mood::LetUs);
  EXPECT_EQ(let.parts.Subject, Words{"us"});
  // "may": the suggestion reads as the permissive, where "will" is the future.
  EXPECT_EQ(let.parts.VerbGroup, (Words{"may", "go"}));
  EXPECT_EQ(let.parts.VerbGroupRows, (PhraseRows{kNoRow, 2})) << "the cut put \"may\" in";
  EXPECT_EQ(let.question.Mood, Mood::Statement);

  // "let us not go" advises against going, as "need not" does: the mark heads the group and
  // the "not" goes with it.
  const SimpleClauseCut letNot =
      Cut({"let 1 0 0 0 0 0", "us 0 2 0 0 1 0", "not 6 0 0 0 0 0", "go 1 0 0 0 0 0"}, context, Mood::LetUs);
  EXPECT_EQ(letNot.parts.Subject, Words{"us"});
  EXPECT_EQ(letNot.parts.VerbGroup, (Words{MarkWord(ClauseMark::NeedNot), "go"}));
  EXPECT_EQ(letNot.parts.VerbGroupRows, (PhraseRows{kNoRow, 3}));
}

TEST(SimpleClauseTest, RelativeWordsInTheSubjectAndATrailingNot) {
  TranslationContext context;
  context.UseLexicon(ShippedDictionaryLexicon());
  std::vector<std::string> words;
  Constituents who =
      Cut({"the 0 0 0 0 0 0", "man 0 5 0 0 0 0", "who 0 0 0 0 5 0", "whose 0 0 0 0 5 0", "came 1 0 0 0 0 1"},
          context, Mood::Statement, 0, &words)
          .parts;
  EXPECT_EQ(WordsWithText(who.Subject), (Words{"the", "man", "s"}));
  EXPECT_EQ(who.SubjectRows, (PhraseRows{0, 1, 2, 3}))
      << "each subject word keeps its row, the emptied \"who\" too";
  EXPECT_EQ(words[2], "");
  EXPECT_EQ(words[3], "s");

  Constituents notLast = Cut({"he 0 5 0 0 1 0", "is 5 0 0 0 0 0", "not 6 0 0 0 0 0"}, context).parts;
  EXPECT_EQ(notLast.VerbGroup, Words{"is"});
  EXPECT_TRUE(context.Clause.DroppedNot);
}

TEST(SimpleClauseTest, WhatWithANegationNeverStartsTheVerbGroupBeforeTheSentence) {
  TranslationContext context;
  context.UseLexicon(ShippedDictionaryLexicon());
  context.Clause.Negation = Negation::NegatedClause;
  Constituents what = Cut({"what 0 0 0 0 5 0", "has 1 0 0 3 0 0", "this 0 8 2 0 0 0"}, context,
                          Mood::AuxQuestion, 1, nullptr, "what")
                          .parts;
  EXPECT_EQ(what.VerbGroup, (Words{"what", "has", "this"}));
  EXPECT_EQ(what.Subject, Words{});
}

// "what" or "which" asked with "be" and no verb: the words after "be" are the subject, and the
// question word stays for the end ("which" as the thing asked for, owhich).
TEST(SimpleClauseTest, WhatOrWhichWithBeLeavesTheSubjectAfterBe) {
  for (const char* wh : {"what", "which"}) {
    TranslationContext context;
    context.UseLexicon(ShippedDictionaryLexicon());
    const SimpleClauseCut cut =
        Cut({std::string(wh) + " 0 0 0 0 5 0", "is 5 0 0 0 0 0", "your 0 0 0 0 0 0", "bag 0 8 2 0 0 0"},
            context, Mood::AuxQuestion, 1, nullptr, wh);
    EXPECT_EQ(cut.parts.Subject, (Words{"your", "bag"})) << wh;
    EXPECT_EQ(cut.parts.VerbGroup, Words{"is"}) << wh;
    EXPECT_EQ(cut.question.WhPhrase, std::string(wh) == "which" ? WithMarks("owhich") : "what");
    EXPECT_TRUE(cut.question.WordAsked) << wh;
    EXPECT_FALSE(context.Clause.QuestionWordAsked) << "the cut leaves the settling to SettleQuestion";
  }
}

// A leading "no" (no boy came) stands as its mark and the additive "and" before its noun, with the
// negation pending: the words are the subject, as "which boy" is, but nothing is asked, and the
// verb group is denied. After the "by" of a dropped phrase (no boy is able to come) the mark goes
// as a relative "which" would.
TEST(SimpleClauseTest, ALeadingNoIsTheSubjectOfADeniedVerbGroup) {
  for (const bool phraseDropped : {false, true}) {
    TranslationContext context;
    context.UseLexicon(ShippedDictionaryLexicon());
    LookedUp rows =
        Rows({WithMarks("onone 0 0 0 0 5 0"), "and 0 0 0 0 0 0", "boy 0 5 0 0 0 0", "came 1 0 0 0 0 1"});
    rows.call.NoNegation = true;
    rows.call.PhraseDropped = phraseDropped;
    MoodResult mood;
    mood.Question.LeadingWhCount = 3;
    mood.Question.WhPhrase = WithMarks("onone and boy");
    SimpleClauseCut cut = CutConstituents(rows.call, rows.words, mood, context);
    SettleRelativeWordsInSubject(context.Words(), rows.call, cut.parts, rows.words);
    EXPECT_EQ(WordsWithText(cut.parts.Subject),
              phraseDropped ? (Words{"by", "and", "boy"}) : WithMarks(Words{"onone", "and", "boy"}));
    EXPECT_EQ(rows.words[0], phraseDropped ? "" : WithMarks("onone"));
    EXPECT_EQ(cut.parts.VerbGroup, (Words{"not", "came"}));
    EXPECT_EQ(cut.parts.SubjectRows, phraseDropped ? (PhraseRows{kNoRow, 0, 1, 2}) : (PhraseRows{0, 1, 2}));
    EXPECT_EQ(cut.parts.VerbGroupRows, (PhraseRows{kNoRow, 3}));
    EXPECT_EQ(cut.question.WhPhrase, "");
    EXPECT_EQ(cut.question.LeadingWhCount, 0);
    EXPECT_EQ(cut.question.Mood, Mood::Statement);
    EXPECT_FALSE(cut.question.WordAsked);
  }
}

// A "no" that opens the second half of a sentence (no eggs left and no money to buy any) leaves no
// negation pending; it is still no question word, and asks nothing.
TEST(SimpleClauseTest, ANoWithoutPendingNegationAsksNothing) {
  TranslationContext context;
  context.UseLexicon(ShippedDictionaryLexicon());
  LookedUp rows =
      Rows({WithMarks("onone 0 0 0 0 5 0"), "and 0 0 0 0 0 0", "boy 0 5 0 0 0 0", "came 1 0 0 0 0 1"});
  MoodResult mood;
  mood.Question.LeadingWhCount = 3;
  mood.Question.WhPhrase = WithMarks("onone and boy");
  const SimpleClauseCut cut = CutConstituents(rows.call, rows.words, mood, context);
  EXPECT_EQ(cut.question.Mood, Mood::Statement);
  EXPECT_FALSE(cut.question.WordAsked);
}

const std::string kCutWords = WordRows()
                                  .Add(Entry("what", "என்ன").Oid(5))
                                  .Add(Entry("which", "எது").Oid(5))
                                  .Add(Entry("where", "எங்கே").Oid(5))
                                  .Add(Entry("does", " ").Vid(1).Id(1))
                                  .Add(Entry("is", "இரு").Vid(5))
                                  .Add(Entry("not", "இல்லை").Vid(6))
                                  .Add(Entry("let", " ").Vid(1).Id(2))
                                  .Add(Entry("go", " ").Vid(1).Id(3))
                                  .Add(Entry("want", " ").Vid(1).Id(4))
                                  .Add(Entry("eat", " ").Vid(1).Id(5))
                                  .Add(Entry("came", " ").Vid(1).Tense(1).Id(6))
                                  .Add(Entry("happened", " ").Vid(1).Tense(1).Id(7))
                                  .Add(Entry("to", "க்கு").Pid(1))
                                  .Add(Entry("i", "நான்").Nid(1).Oid(1))
                                  .Add(Entry("he", "அவன்").Nid(5).Oid(1))
                                  .Add(Entry("us", "நம்மை").Nid(2).Oid(1))
                                  .Add(Entry("boy", "பையன்").Nid(5).Altword("boys").Id(8))
                                  .Add(Entry("rice", "சோறு").Nid(8).Evid(2).Id(9))
                                  .Add(Entry("home", "வீடு").Nid(8).Evid(2).Id(10))
                                  .Tsv();

class SimpleClauseLookupTest : public ::testing::Test {
 protected:
  // The cut alone on the looked-up words of the sentence, from the question the mood phase found.
  SimpleClauseCut CutOf(const std::string& sentence) {
    LookedUp words = sentence_.LookUp(sentence);
    TranslationContext context = sentence_.FreshContext();
    const MoodResult mood = FindMood(words.call, words.words, context);
    const Mood before = context.Clause.Mood;
    SimpleClauseCut cut = CutConstituents(words.call, words.words, mood, context);
    EXPECT_EQ(context.Clause.Mood, before) << sentence << ": the cut writes no mood";
    return cut;
  }

  LookedUpSentence sentence_{"simple_clause", kCutWords};
};

TEST_F(SimpleClauseLookupTest, TheConstituentsOfLookedUpSentences) {
  const struct {
    const char* sentence;
    Words subject;
    Words verbGroup;
    Words rest;
  } cases[] = {
      {"i want to eat rice", {"i"}, {"want"}, {"to", "eat", "rice"}},
      {"he came", {"he"}, {"came"}, {}},
      {"go to home", {}, {"go", "to", "home"}, {}},
      {"does he go", {"he"}, {"does", "go"}, {}},
      {"let us go", {"us"}, {"may", "go"}, {}},
      {"which boy came", {"which", "boy"}, {"came"}, {}},
  };
  for (const auto& c : cases) {
    const SimpleClauseCut cut = CutOf(c.sentence);
    EXPECT_EQ(cut.parts.Subject, c.subject) << c.sentence;
    EXPECT_EQ(cut.parts.VerbGroup, c.verbGroup) << c.sentence;
    EXPECT_EQ(cut.parts.Rest, c.rest) << c.sentence;
  }
}

// The cut settles what the mood phase could not: whether the question words are the subject,
// whether an auxiliary or "let" still asks once it heads the verb group.
TEST_F(SimpleClauseLookupTest, TheQuestionAsTheCutFindsIt) {
  const struct {
    const char* sentence;
    Mood mood;
    int leading;
    const char* whPhrase;
    bool wordAsked;
  } cases[] = {
      {"does he go", Mood::AuxQuestion, 0, "", false},    {"let us go", Mood::Statement, 0, "", false},
      {"where is he", Mood::Statement, 1, "where", true}, {"which boy came", Mood::Statement, 0, "", true},
      {"what happened", Mood::Statement, 1, "", true},    {"he came", Mood::Statement, 0, "", false},
  };
  for (const auto& c : cases) {
    const ClauseQuestion question = CutOf(c.sentence).question;
    EXPECT_EQ(question.Mood, c.mood) << c.sentence;
    EXPECT_EQ(question.LeadingWhCount, c.leading) << c.sentence;
    EXPECT_EQ(question.WhPhrase, c.whPhrase) << c.sentence;
    EXPECT_EQ(question.WordAsked, c.wordAsked) << c.sentence;
  }
}

// A caller's cut comes as text: each word takes the place of the sentence word it became, in
// order, so a word written twice takes both places; a word the sentence no longer holds has none.
TEST(SimpleClauseTest, GivenPhrasesArePlacedInTheirOrder) {
  struct Case {
    Words sentence;
    Words subject, verbGroup, rest;
    PhraseRows subjectRows, verbGroupRows, restRows;
  };
  const Case cases[] = {
      {{"the", "cook", "will", "cook", "rice"},
       {"the", "cook"},
       {"will", "cook", "rice"},
       {},
       {0, 1},
       {2, 3, 4},
       {}},
      {{"he", "said", "that", "he", "came"}, {"he"}, {"said"}, {"that", "he", "came"}, {0}, {1}, {2, 3, 4}},
      // "it's" became "it is" before the lookup.
      {{"it", "is", "late"}, {"it's"}, {"late"}, {}, {kNoRow}, {2}, {}},
  };
  for (const Case& c : cases) {
    Constituents parts;
    parts.Subject = c.subject;
    parts.VerbGroup = c.verbGroup;
    parts.Rest = c.rest;
    PlaceGivenPhrases(c.sentence, parts);
    EXPECT_EQ(parts.SubjectRows, c.subjectRows) << JoinWithBlanks(c.sentence);
    EXPECT_EQ(parts.VerbGroupRows, c.verbGroupRows) << JoinWithBlanks(c.sentence);
    EXPECT_EQ(parts.RestRows, c.restRows) << JoinWithBlanks(c.sentence);
  }
}

}  // namespace
}  // namespace orunel::testing
