// Clause analysis: word classes and reordering into Tamil order.
#include <gtest/gtest.h>

#include "engine/clause/clause_fixture.h"
#include "engine/support/chosen_clause_rules.h"

namespace orunel::testing {
namespace {

struct OrderCase {
  std::string english;
  int sentcnt;
  std::string tamilOrder;
  int verbGroupCount;
};

class ReorderingTest : public ClauseTest {
 protected:
  void ExpectOrders(const std::vector<OrderCase>& cases) {
    for (const OrderCase& c : cases) {
      context_.Clause.ConstituentNo = Constituent::Rest;
      EXPECT_EQ(Analyze(c.english, c.sentcnt), c.tamilOrder) << c.english;
      EXPECT_EQ(context_.Clause.VerbGroupCount, c.verbGroupCount) << c.english;
      EXPECT_TRUE(host_.questions.empty()) << c.english;
    }
  }
};

TEST_F(ReorderingTest, NounTheNounIsRotatedOnceForPersons) {
  EXPECT_EQ(Analyze("brother the king"), "the king brother");
  EXPECT_TRUE(context_.Clause.ThreeWordPattern);
  // the rotated cells go back as decimal text
  EXPECT_EQ(context_.ClauseAttributes.Column(2)[kAttrNid], "5");

  context_.Clause.ThreeWordPattern = 0;
  EXPECT_EQ(Analyze("house the river"), "house the river");
  EXPECT_FALSE(context_.Clause.ThreeWordPattern);
  // only the first pattern is rotated
  EXPECT_EQ(Analyze("brother the king the boy"), "the king brother the boy");
}

TEST_F(ReorderingTest, ParticiplesUsedAsNounsAreReclassedAndMoved) {
  ExpectOrders({
      // at position 0: re-classed and moved behind its noun
      {"eating mango", 0, "mango eating", 0},
      // after "the": a noun in place
      {"the eating mango", 0, "the eating mango", 0},
      // after a preposition: moved, and the preposition follows the phrase
      {"in eating mango", 0, "mango eating in", 0},
      // after "not": it stays a verb
      {"not eating", 0, "eating", 1},
      // after a copula: a verb too
      {"is eating", 2, "eating", 2},
      // directly before a preposition it does not move (nor does the phrase get cut)
      {"the boy eating in the house", 0, "the house in the boy eating", 0},
  });
  Analyze("the eating mango");
  EXPECT_EQ(context_.ClauseAttributes.Number(1, kAttrNid), 8);
  EXPECT_EQ(context_.ClauseAttributes.Number(1, kAttrVid), 2);
}

TEST_F(ReorderingTest, ParticiplePhraseIsCutAndJoined) {
  ExpectOrders({
      // the phrase is analysed first; a head of several words is joined with " while "
      {"the boy eating mango", 0, "mango eating while the boy", 0},
      // a head of one word with " by "
      {"he eating mango", 0, "mango eating by he", 0},
      // a head that kept one verb listed in resverb joins with a blank
      {"go eating mango", 0, "mango eating go", 1},
      // ... and one that is not listed with " by "
      {"eat eating mango", 0, "mango eating by eat", 1},
  });
}

TEST_F(ReorderingTest, BlankJoinSetsCaseContext) {
  EXPECT_EQ(Analyze("go eating mango"), "mango eating go");
  EXPECT_EQ(context_.Clause.CaseContext, 1);
  // the word cell of the kept verb received its word id
  EXPECT_EQ(context_.ClauseAttributes.Word(0), "21");
  EXPECT_EQ(Analyze("he eating mango"), "mango eating by he");
  EXPECT_EQ(context_.Clause.CaseContext, 0);
}

TEST_F(ReorderingTest, PastFormAfterArticleKeepsItsNounReadingOnlyThere) {
  // two verb words besides: after "the" the past participle stays a noun
  EXPECT_EQ(Analyze("the eaten mango will go"), "the eaten mango go");
  EXPECT_EQ(context_.Clause.TenseCode, 3);
  EXPECT_EQ(context_.ClauseAttributes.Number(1, kAttrNid), 8);
  // after any other word it is a verb again and joins the verb group
  EXPECT_EQ(Analyze("boy the eaten mango will go"), "boy the eaten mango go");
  EXPECT_EQ(Analyze("boy eaten mango will go"), "boy mango eaten will go");
  EXPECT_EQ(context_.Clause.VerbGroupCount, 3);
  EXPECT_EQ(context_.Clause.TenseCode, 0);
}

TEST_F(ReorderingTest, VerbsGoLastByClassAndAnInfinitiveToIsLeftOut) {
  ExpectOrders({
      {"eat the mango", 0, "the mango eat", 1},
      {"to eat", 1, "eat", 1},
      {"go to the house", 1, "the house to go", 1},
      {"quickly eat big mango", 0, "quickly big mango eat", 1},
  });
}

TEST_F(ReorderingTest, NegationWordStandsLast) {
  EXPECT_EQ(Analyze("did not eat", 2), "eat");
  EXPECT_EQ(context_.Clause.Negation, Negation::NegatedClause);
  EXPECT_EQ(context_.Clause.TenseCode, 2);
  EXPECT_EQ(context_.Clause.FirstNounClass, 12);
}

TEST_F(ReorderingTest, ReorderedWordsKeepTheLastNonVerbWord) {
  Analyze("the boy eat in the house", 0);
  EXPECT_EQ(context_.ReorderedWords[kAttrWord], "boy");
  EXPECT_EQ(context_.ReorderedWords[kAttrNid], "5");
  // a clause part with no such word leaves it as it was
  Analyze("will eat", 2);
  EXPECT_EQ(context_.ReorderedWords[kAttrWord], "boy");
}

// Each word-order rule of the register, run with only the rules it needs on: the order it gives,
// the order when it is off too, and its trace entry.
struct OrderRuleCase {
  ClauseRule rule;
  // The rules it needs besides itself.
  std::initializer_list<ClauseRule> needs;
  std::string english;
  std::string withRule;
  std::string withoutRule;
};

TEST_F(ClauseTest, EachWordOrderRuleRunsAlone) {
  const OrderRuleCase cases[] = {
      // the participle read as the noun's qualifier moves behind it, and the phrase it ends is
      // analysed first, its head after it
      {ClauseRule::ParticipleOrder,
       {ClauseRule::VerbFormsAsNouns},
       "eating mango",
       "mango eating",
       "eating mango"},
      {ClauseRule::ParticipleOrder,
       {ClauseRule::VerbFormsAsNouns},
       "he eating mango",
       "mango eating by he",
       "he eating mango"},
      // the verb words last
      {ClauseRule::TamilWordOrder, {}, "eat mango", "mango eat", "eat mango"},
      // the preposition behind its noun
      {ClauseRule::PostpositionOrder, {}, "in house", "house in", "in house"},
  };
  for (const OrderRuleCase& c : cases) {
    for (const bool on : {true, false}) {
      ChosenClauseRules rules(c.needs);
      if (on) rules.SwitchOn(c.rule);
      ClauseAnalyzer analyzer(context_, dictionary(), host_, rules);
      context_.Clause.ConstituentNo = Constituent::Rest;
      std::string english = c.english;
      EXPECT_EQ(analyzer.conbase(english), on ? c.withRule : c.withoutRule)
          << c.english << (on ? "" : " (off)");
      EXPECT_EQ(rules.Traced(c.rule), on) << c.english;
    }
  }
}

// Each rule of clause analysis that decides what a word is or how the verb group reads, run with
// only the rules it needs on: the words it leaves and the tense code, with the rule and without
// it, and its trace entry.
struct AnalysisRuleCase {
  ClauseRule rule;
  std::initializer_list<ClauseRule> needs;
  std::string english;
  int sentcnt;
  std::string withRule;
  std::string withoutRule;
  // The tense code with the rule and without it.
  int tenseWith = 0;
  int tenseWithout = 0;
  // The clause's own subject is "he".
  bool afterHe = false;
};

TEST_F(ClauseTest, EachAnalysisRuleRunsAlone) {
  const AnalysisRuleCase cases[] = {
      // a modal alone takes "do", which carries its tense
      {ClauseRule::BareModalDo, {ClauseRule::VerbGroupTense}, "will", 2, "do", "will", 3, 5},
      // one person named by another: the article and the second noun first
      {ClauseRule::ThreeWordRotation, {}, "brother the king", 0, "the king brother", "brother the king"},
      // after "the" the participle is a thing in place; read as a verb it goes last
      {ClauseRule::VerbFormsAsNouns,
       {ClauseRule::TamilWordOrder},
       "the eating mango",
       0,
       "the eating mango",
       "the mango eating",
       0,
       4},
      // an auxiliary before two words a tense rule reads (will have to go): the two carry the tense
      // (outside the verb group constituent, where no other reading takes the group)
      {ClauseRule::GroupByLastTwo,
       {ClauseRule::TamilWordOrder, ClauseRule::VerbGroupTense},
       "will must eat",
       0,
       "eat",
       "will must eat",
       3,
       0},
      // after "he" a bare form that is also the past is the past; else the preference's present
      {ClauseRule::BarePastThirdPerson, {}, "put", 2, "put", "put", 2, 1, true},
  };
  for (const AnalysisRuleCase& c : cases) {
    for (const bool on : {true, false}) {
      ChosenClauseRules rules(c.needs);
      if (on) rules.SwitchOn(c.rule);
      context_.Clause.ConstituentNo = c.sentcnt == 2 ? Constituent::VerbGroup : Constituent::Rest;
      context_.Clause.OwnSubjectClass = c.afterHe ? Nid::Masculine : Nid::None;
      context_.Options.OTense = 0;
      ClauseAnalyzer analyzer(context_, dictionary(), host_, rules);
      std::string english = c.english;
      EXPECT_EQ(analyzer.conbase(english, c.sentcnt), on ? c.withRule : c.withoutRule)
          << c.english << (on ? "" : " (off)");
      EXPECT_EQ(context_.Clause.TenseCode, on ? c.tenseWith : c.tenseWithout) << c.english;
      EXPECT_EQ(rules.Traced(c.rule), on) << c.english;
    }
  }
}

}  // namespace
}  // namespace orunel::testing
