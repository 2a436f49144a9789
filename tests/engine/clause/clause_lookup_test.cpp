// Clause analysis: bare modals, the resets of a call, the lookup ladder and missing words.
#include <gtest/gtest.h>

#include "engine/clause/clause_fixture.h"
#include "engine/clause/marks.h"

namespace orunel::testing {
namespace {

// Builds an expected attribute column: the word, then vid, nid, evid, pid and oid as decimal text,
// an empty seventh cell, and the tense last.
AttributeColumn Cells(std::string word, int vid, int nid, int evid, int pid, int oid, int tense) {
  return {word,
          std::to_string(vid),
          std::to_string(nid),
          std::to_string(evid),
          std::to_string(pid),
          std::to_string(oid),
          "",
          std::to_string(tense)};
}

// "must" and "can" alone get " do". "is" gets it only while ByIsModal is set. The capitalised
// "Must" and a modal followed by a verb are left as written.
TEST_F(ClauseTest, BareModalGetsDoAppendedOnlyAsWrittenInLowerCase) {
  struct Case {
    std::string ss;
    int byIsModal;
    std::string ssAfterPhaseOne;
  };
  const Case cases[] = {{"must", 0, "must do"}, {"can", 0, "can do"}, {"is", -1, "is do"},
                        {"is", 0, "is"},        {"Must", 0, "Must"},  {"must eat", 0, "must eat"}};
  for (const Case& c : cases) {
    // A case of -1 turns ByIsModal on. Each case sets the flag again, so it carries nothing over
    // from the case before.
    context_.Clause.ByIsModal = c.byIsModal == -1;
    std::string ss = c.ss;
    analyzer_->conbase(ss);
    // The split of the call shows what the bare-modal rule left in ss.
    std::string joined;
    for (const auto& w : context_.Buffers.SentenceWords) joined += (joined.empty() ? "" : " ") + w;
    EXPECT_EQ(joined, c.ssAfterPhaseOne) << c.ss;
  }
}

// As the verb group constituent (sentcnt 2), a bare "must" becomes "do", which carries tense code
// 3 and modal kind Kind2.
TEST_F(ClauseTest, MustDoReturnsTheVerbWithTheModalsTenseCode) {
  std::string ss = "must";
  EXPECT_EQ(analyzer_->conbase(ss, 2), "do");
  EXPECT_EQ(ss, "do");  // ss holds the rebuilt text of the clause part
  EXPECT_EQ(context_.Clause.TenseCode, 3);
  EXPECT_EQ(context_.Clause.ModalKind, ModalKind::Kind2);
}

// Each clause state field is set to a value that is not its default, so the test can show that an
// empty clause resets only CaseContext to 0.
TEST_F(ClauseTest, EmptyClauseChangesOnlyCaseContext) {
  context_.Clause.CaseContext = 1;
  context_.Clause.TenseCode = 5;
  context_.Clause.Negation = Negation::NegatedClause;
  context_.Clause.VerbGroupCount = 3;
  EXPECT_EQ(Analyze(""), "");
  EXPECT_EQ(context_.Clause.CaseContext, 0);
  EXPECT_EQ(context_.Clause.TenseCode, 5);
  EXPECT_EQ(context_.Clause.Negation, Negation::NegatedClause);
  EXPECT_EQ(context_.Clause.VerbGroupCount, 3);
}

// Subject class 11 in the verb group negates the clause and sets the subject class to 7. With
// nullBoo set, none of that state changes, not even the tense code or the modal kind.
TEST_F(ClauseTest, NobodySubjectNegatesTheVerbGroupUnlessNullBoo) {
  context_.Clause.SubjectClass = 11;
  Analyze("eats", 2);
  EXPECT_EQ(context_.Clause.Negation, Negation::NegatedClause);
  EXPECT_EQ(context_.Clause.SubjectClass, 7);

  context_.Clause.SubjectClass = 11;
  context_.Clause.Negation = Negation::None;
  context_.Clause.TenseCode = 6;
  context_.Clause.ModalKind = ModalKind::Kind2;
  Analyze("mango", 2, true);
  EXPECT_EQ(context_.Clause.Negation, Negation::None);
  EXPECT_EQ(context_.Clause.SubjectClass, 11);
  EXPECT_EQ(context_.Clause.TenseCode, 6);
  EXPECT_EQ(context_.Clause.ModalKind, ModalKind::Kind2);
}

TEST_F(ClauseTest, LookupLadderFillsTheAttributeCells) {
  // Held word tokens count from 1, so index 0 is a filler and "\x01Temp00001" refers to "kite".
  context_.Buffers.HeldWords = {"unused", "kite", "zebra", "kites", "boys"};
  struct Case {
    std::string word;
    AttributeColumn cells;
    std::string currentWord;  // the word looked up last
  };
  // Lookup order as the cases show: the word table by eword, then by altword, then user, with
  // ambigue for held words. Numbers get nid 8 and evid 3, and "\x01tmp" tokens nid 8 and evid 0.
  const Case cases[] = {
      {"boy", Cells("boy", 0, 5, 0, 0, 0, 0), "boy"},
      // found through its altword: the word stays as looked up
      {"boys", Cells("boys", 0, 5, 0, 0, 0, 0), "boys"},
      {"zebra", Cells("zebra", 0, 8, 1, 0, 0, 0), "zebra"},
      // a held word found in ambigue keeps its token, one found only in user gives the word
      {"\x01Temp00001", Cells("\x01Temp00001", 0, 8, 2, 0, 0, 0), "kite"},
      {"\x01Temp00002", Cells("zebra", 0, 8, 1, 0, 0, 0), "zebra"},
      {"\x01Temp00003", Cells("\x01Temp00003", 0, 8, 2, 0, 0, 0), "kites"},  // ambigue by altword
      {"\x01Temp00004", Cells("\x01Temp00004", 0, 5, 0, 0, 0, 0), "boys"},   // word by altword
      // the held-word store answers "Temp" tokens only: a lower-case token holds no word
      {"\x01temp00002", Cells("", 0, 0, 0, 0, 0, 0), ""},
      {"12", Cells("12", 0, 8, 3, 0, 0, 0), "12"},
      {"-2.5e3", Cells("-2.5e3", 0, 8, 3, 0, 0, 0), "-2.5e3"},
      {"\x01tmp00004", Cells("\x01tmp00004", 0, 8, 0, 0, 0, 0), "\x01tmp00004"},
      // "how much of" before a noun: the mark's own row
      {MarkWord(PhraseMark::HowMuchOf), Cells(MarkWord(PhraseMark::HowMuchOfBeforeNoun), 0, 0, 0, 0, 5, 0),
       MarkWord(PhraseMark::HowMuchOfBeforeNoun)},
  };
  for (const Case& c : cases) {
    const std::string result = Analyze(c.word);
    EXPECT_TRUE(host_.questions.empty()) << c.word;
    // A case with an empty expected word is expected to give an empty result, so its cells are not
    // compared.
    if (c.cells[kAttrWord].empty()) {
      EXPECT_EQ(result, "") << c.word;
      continue;
    }
    EXPECT_EQ(result, c.cells[kAttrWord]) << c.word;
    ASSERT_EQ(context_.ClauseAttributes.Count(), 1) << c.word;
    EXPECT_EQ(context_.ClauseAttributes.Column(0), c.cells) << c.word;
    EXPECT_EQ(context_.Buffers.CurrentWord, c.currentWord) << c.word;
  }
}

// The double and trailing blanks make empty items: the split keeps four entries, but only the two
// real words get attribute columns, and the result joins them with single blanks.
TEST_F(ClauseTest, EmptyItemsGetNoPosition) {
  EXPECT_EQ(Analyze("the  boy "), "the boy");
  EXPECT_EQ(context_.Buffers.SentenceWords.size(), 4u);
  EXPECT_EQ(context_.ClauseAttributes.Count(), 2);
}

// A word found in no table brings two questions (transliteration, then the noun form). With no
// word added, the whole call gives an empty result.
TEST_F(ClauseTest, MissingWordNotAddedEndsTheCallEmpty) {
  EXPECT_EQ(Analyze("the boy xylophone mango"), "");
  EXPECT_EQ(host_.questions,
            (std::vector<std::string>{
                "message: 'xylophone' -word not found in dictionary can we transliterate this word",
                "noun form: xylophone"}));
  EXPECT_EQ(host_.WordAdded(), 0);
  // A short "tmp" word is an ordinary missing word.
  host_.questions.clear();
  // "tmp01" lacks the "\x01" lead of a tmp token, so it is looked up and missed like any word.
  EXPECT_EQ(Analyze("tmp01"), "");
  EXPECT_EQ(host_.questions.size(), 2u);
}

TEST_F(ClauseTest, WordAddedThroughTheNounFormIsLookedUpAgain) {
  // The noun-form answer inserts the word as a thing (nid 8, evid 2) and reports it added, so the
  // second lookup finds it at position 1.
  host_.nounFormAnswers.push_back({[this](const std::string& word) {
                                     dictionary().DictDb->Execute(
                                         "INSERT INTO word (eword, vid, nid, evid, pid, oid, tense) "
                                         "VALUES (?, 0, 8, 2, 0, 0, 0)",
                                         {word});
                                   },
                                   true});
  EXPECT_EQ(Analyze("the xylophone"), "the xylophone");
  EXPECT_EQ(host_.questions.size(), 2u);
  EXPECT_EQ(context_.ClauseAttributes.Number(1, kAttrNid), 8);
}

TEST_F(ClauseTest, WordSavedElsewhereIsAskedForAgainABoundedNumberOfTimes) {
  // Each answer reports the word added without writing it. Five more are queued than the bound
  // allows, so the count shows where the asking stops.
  for (int i = 0; i < ClauseAnalyzer::kMaxAddAttempts + 5; ++i)
    host_.nounFormAnswers.push_back({nullptr, true});
  EXPECT_EQ(Analyze("xylophone"), "");
  // Each attempt asks the same two questions, so the bound gives twice kMaxAddAttempts questions.
  EXPECT_EQ(host_.questions.size(), 2u * ClauseAnalyzer::kMaxAddAttempts);
}

// Both calls use the same analyzer and context. An auxiliary with a verb sets VerbPresent to 1,
// and a copula with a participle sets it back to 0.
TEST_F(ClauseTest, AuxiliaryMarksVerbPresentUntilACopulaIsAssembled) {
  Analyze("will eat", 2);
  EXPECT_EQ(context_.Clause.VerbPresent, 1);
  Analyze("is eating", 2);
  EXPECT_EQ(context_.Clause.VerbPresent, 0);
}

}  // namespace
}  // namespace orunel::testing
