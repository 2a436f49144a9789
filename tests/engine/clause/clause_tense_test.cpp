// Clause analysis: the tense code of the verb group, negation and the polite imperative.
#include <gtest/gtest.h>

#include "engine/clause/clause_fixture.h"

namespace orunel::testing {
namespace {

struct TenseCase {
  std::string verbGroup;
  std::string remaining;  // the words left for word translation
  int tenseCode;
  int modalKind = 0;
  int mayModal = 0;
};

TEST_F(ClauseTest, TenseCodeOfVerbGroups) {
  const TenseCase cases[] = {
      // one word: its tense column + 1
      {"eats", "eats", 1},
      {"ate", "ate", 2},
      // a present participle standing first reads as a noun: no verb group
      {"eating", "eating", 0},
      // two words
      {"does eat", "eat", 1},
      {"did eat", "eat", 2},
      {"will eat", "eat", 3},
      {"would eat", "eat", 4},
      {"may eat", "eat", 3, 0, -1},
      {"can eat", "eat", 3, 1},
      {"could eat", "eat", 4, 1},
      {"must eat", "eat", 3, 2},
      {"is eat", "eat", 1, 3},
      {"is eating", "eating", 5},
      {"was eating", "eating", 6},
      {"has eaten", "eaten", 9},
      {"had eaten", "eaten", 10},
      {"is eaten", "eaten", 21},
      {"was eaten", "eaten", 22},
      // three words
      {"will be eating", "eating", 7},
      {"would be eating", "eating", 8},
      {"must be eating", "eating", 7, 2},
      {"will have eaten", "eaten", 11},
      {"could have eaten", "eaten", 12, 1},
      {"has been eating", "eating", 13},
      {"had been eating", "eating", 14},
      {"will be eaten", "eaten", 23},
      {"can be eaten", "eaten", 23, 1},
      {"is being eaten", "eaten", 25},
      {"was being eaten", "eaten", 26},
      {"has been eaten", "eaten", 29},
      {"had been eaten", "eaten", 30},
      // four words
      {"will have been eating", "eating", 15},
      {"could have been eating", "eating", 16, 1},
      {"will have been eaten", "eaten", 31},
      {"must have been eaten", "eaten", 31, 2},
      // five words: no rule, nothing removed
      {"will have been being eaten", "will have eaten being been", 0},
  };
  for (const TenseCase& c : cases) {
    context_.Clause.PrevPartTense = -7;
    EXPECT_EQ(Analyze(c.verbGroup, 2), c.remaining) << c.verbGroup;
    EXPECT_EQ(context_.Clause.TenseCode, c.tenseCode) << c.verbGroup;
    EXPECT_EQ(static_cast<int>(context_.Clause.ModalKind), c.modalKind) << c.verbGroup;
    EXPECT_EQ(context_.Clause.MayModal, c.mayModal == -1) << c.verbGroup;
    // the code of a clause part with a verb group is remembered for the next part
    EXPECT_EQ(context_.Clause.PrevPartTense, context_.Clause.VerbGroupCount > 0 ? c.tenseCode : -7)
        << c.verbGroup;
  }
}

TEST_F(ClauseTest, IsForCanTakesAParticipleLikeBaseFormAsTheModal) {
  // "he can come" reaches the clause as "is come" with "is" standing for "can": the modal form.
  context_.Clause.ByIsModal = true;
  EXPECT_EQ(Analyze("is come", 2), "come");
  EXPECT_EQ(context_.Clause.TenseCode, 1);
  EXPECT_EQ(context_.Clause.ModalKind, ModalKind::CopulaForm);
  // After a real "is" the same word is the participle of the passive.
  context_.Clause.ByIsModal = false;
  context_.Clause.ModalKind = ModalKind::None;
  EXPECT_EQ(Analyze("is put", 2), "put");
  EXPECT_EQ(context_.Clause.TenseCode, 21);
}

TEST_F(ClauseTest, DoInAnyLetterCaseIsConsumed) {
  EXPECT_EQ(Analyze("Does eat", 2), "eat");
  EXPECT_EQ(context_.Clause.TenseCode, 1);
}

TEST_F(ClauseTest, OneWordGroupOfTheRestConstituent) {
  EXPECT_EQ(Analyze("the mango eat", 1), "the mango eat");
  EXPECT_EQ(context_.Clause.TenseCode, 0);
  context_.Clause.DroppedNot = true;
  Analyze("the mango eat", 1);
  EXPECT_EQ(context_.Clause.TenseCode, -1);
}

TEST_F(ClauseTest, ContextSettlesTheTenseOfColumnNine) {
  struct Case {
    std::string word;
    int oTense;
    int prevPartTense;
    int tenseCode;
  };
  const Case cases[] = {
      {"put", 0, 4, 1},                      // OTense + 1
      {"put", 1, 4, 2},  {"put", 2, 4, 1},   // a previous code 3 or 4 falls back to present
      {"put", 2, 2, 2},                      // the previous clause part's code
      {"put", 2, 0, 1},  {"come", 1, 0, 1},  // "come" forms are present whenever the preference decides
      {"come", 2, 2, 1}, {"puts", 1, 6, 1},  // an s-form is present, whatever came before
      {"puts", 2, 2, 1}, {"puts", 1, 0, 1},
  };
  for (const Case& c : cases) {
    context_.Options.OTense = c.oTense;
    context_.Clause.PrevPartTense = c.prevPartTense;
    Analyze(c.word, 2);
    EXPECT_EQ(context_.Clause.TenseCode, c.tenseCode)
        << c.word << " OTense " << c.oTense << " prev " << c.prevPartTense;
  }
}

TEST_F(ClauseTest, NullBooKeepsTheTenseOfThePreviousPart) {
  Analyze("will eat", 2);
  ASSERT_EQ(context_.Clause.TenseCode, 3);
  EXPECT_EQ(Analyze("did eat", 0, true), "did eat");
  EXPECT_EQ(context_.Clause.TenseCode, 3);
}

TEST_F(ClauseTest, AndBeforeTheVerbGroupShortensTheWindow) {
  // "and" stands just before the verb group: the group is one word shorter and every word stays
  EXPECT_EQ(Analyze("mango and eat", 1), "mango and eat");
  EXPECT_EQ(context_.Clause.VerbGroupCount, 0);
  EXPECT_EQ(context_.Clause.TenseCode, 0);
}

TEST_F(ClauseTest, PoliteImperativeOnlyWhenPleaseEndsTheClause) {
  context_.Options.OYou = 0;
  context_.Options.OSPCmd = 1;
  Analyze("please mango", 1);
  EXPECT_EQ(context_.Clause.SubjectClass, 0);
  EXPECT_EQ(context_.Options.OYou, 0);

  Analyze("mango Please", 1);
  EXPECT_EQ(context_.Clause.SubjectClass, 3);
  EXPECT_EQ(context_.Options.OYou, 1);
  EXPECT_EQ(context_.Options.OSPCmd, 0);
}

}  // namespace
}  // namespace orunel::testing
