// The join of a compound sentence alone, with a stand-in for the two recursive calls and the word
// classes of a small dictionary compiled by the dictionary compiler: connectors of one meaning
// join alike, and a demonstrative subject takes the noun it stands for into a relative clause. A
// sentence the clause rules could not structure goes clause by clause in plain order.
#include "engine/sentence/output/compound_sentences.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

// Records each call and answers its text in brackets.
struct Halves : HalfTranslator {
  std::vector<std::string> texts;
  std::string TranslateHalf(const std::string& text, int subClause, const std::string&, int) override {
    texts.push_back(text + " @" + std::to_string(subClause));
    return "[" + text + "]";
  }
};

struct Joined {
  std::string tamil;
  std::vector<std::string> calls;
};

// "he came <connector> she went", the subject remembered as subjectText.
Joined Join(const std::string& connector, std::string subjectText = "ravi") {
  static FixtureDictionary fixture("compound_sentences", WithShippedLexicon({}));
  const LookedUp rows = Rows({"he 0 5 0 0 1 0", "came 1 0 0 0 0 1", connector + " 0 0 0 0 0 0",
                              "she 0 6 0 0 1 0", "went 1 0 0 0 0 1"});
  ConnectorSplit split;
  split.Compound = true;
  split.Position = 2;
  split.Word = connector;
  ReorderedWordCells reordered{};
  reordered[kAttrWord] = "boy";
  bool subjectAntecedent = true;
  Halves halves;
  Joined joined;
  joined.tamil = TranslateCompound(fixture.dictionary().WordLexicon(), rows.call.WordAttributes, 5, split,
                                   {subjectText, subjectAntecedent}, reordered, halves);
  joined.calls = halves.texts;
  return joined;
}

TEST(CompoundJoinTest, ConnectorsOfOneMeaningJoinAlike) {
  const std::pair<const char*, const char*> alike[] = {
      {"until", "till"}, {"so", "hence"}, {"because", "since"}, {"if", "provided"}, {"else", "otherwise"}};
  for (const auto& [first, second] : alike) {
    const Joined a = Join(first);
    const Joined b = Join(second);
    EXPECT_EQ(a.tamil, b.tamil) << first << " " << second;
    EXPECT_EQ(a.calls, b.calls) << first << " " << second;
  }
  EXPECT_EQ(Join("because").calls, (std::vector<std::string>{"he came @0", "she went @-1"}));
  EXPECT_EQ(Join("because").tamil, "[he came]" + link_words::Eenenraal() + "[she went]");
  // "therefore" joins as "so" does: the cause first, then அதனால் and the result.
  EXPECT_EQ(Join("therefore").tamil, Join("so").tamil);
  EXPECT_EQ(Join("therefore").calls, (std::vector<std::string>{"he came @0", "she went @-1"}));
  EXPECT_EQ(Join("so").tamil, "[he came]" + link_words::Athanaal() + "[she went]");
}

TEST(CompoundJoinTest, ADemonstrativeSubjectTakesItsNounIntoTheRelativeClause) {
  for (const char* demonstrative : {"this", "that", "these", "those"})
    EXPECT_EQ(Join("which", demonstrative).calls[1], std::string(demonstrative) + " boy she went @0");
  EXPECT_EQ(Join("who", "ravi").calls[1], "ravi she went @0") << "a name stands for itself";
  EXPECT_EQ(Join("who", "it").calls[1], "it she went @0");
}

// "if he came what she went": the question word after an opening condition asks the main clause;
// with no condition before it, the clause it opens is reported (என்று) and stands first.
TEST(CompoundJoinTest, AQuestionWordAfterAnOpeningConditionAsksTheMainClause) {
  static FixtureDictionary fixture("compound_condition_question", WithShippedLexicon({}));
  for (const bool condition : {true, false}) {
    const std::string opener = condition ? "if" : "then";
    const LookedUp rows = Rows({opener + " 0 0 0 0 0 0", "he 0 5 0 0 1 0", "came 1 0 0 0 0 1",
                                "what 0 0 0 0 0 0", "she 0 6 0 0 1 0", "went 1 0 0 0 0 1"});
    ConnectorSplit split;
    split.Compound = true;
    split.Position = 3;
    split.Word = "what";
    split.WhSplit = true;
    bool subjectAntecedent = false;
    std::string subjectText;
    Halves halves;
    const std::string tamil = TranslateCompound(fixture.dictionary().WordLexicon(), rows.call.WordAttributes,
                                                6, split, {subjectText, subjectAntecedent}, {}, halves);
    if (condition) {
      EXPECT_EQ(tamil, "[if he came] [what she went]");
      EXPECT_EQ(halves.texts, (std::vector<std::string>{"if he came @0", "what she went @0"}));
    } else {
      EXPECT_EQ(tamil, "[what she went]" + link_words::Enru() + "[then he came]");
    }
  }
}

TEST(PlainOrderTest, ClausesStandInEnglishOrderWithTheirLinks) {
  const std::string ennaal = *UnicodeToTam(" என்றால் ");
  const struct {
    std::vector<std::string> words;
    std::string tamil;
    std::vector<std::string> calls;
  } cases[] = {
      // An opening "if" leaves its clause for என்றால்; the "and" of the comma joins nothing more.
      {{"if", "you", "need", "help", "and", "call", "me"},
       "[you need help]" + ennaal + "[call me]",
       {"you need help @0", "call me @0"}},
      // An opening time keeps its mark in its clause; a plain connector puts its link between.
      {{OpeningWith(ClauseMark::When), "you", "come", "and", "please", "call", "me"},
       "[" + OpeningWith(ClauseMark::When) + " you come] [please call me]",
       {OpeningWith(ClauseMark::When) + " you come @0", "please call me @0"}},
      {{"he", "was", "ill", "but", "he", "came"},
       "[he was ill]" + link_words::Aanaal() + "[he came]",
       {"he was ill @0", "he came @0"}},
  };
  for (const auto& c : cases) {
    Halves halves;
    EXPECT_EQ(TranslatePlainOrder(c.words, halves), c.tamil);
    EXPECT_EQ(halves.texts, c.calls);
  }
}

TEST(PlainOrderTest, NothingWithoutACutOrWhenAClauseIsGivenUp) {
  Halves halves;
  EXPECT_EQ(TranslatePlainOrder({"he", "kept", "the", "door", "locked"}, halves), std::nullopt);
  EXPECT_EQ(TranslatePlainOrder({"if", "he", "came"}, halves), std::nullopt);
  struct GivingUp : HalfTranslator {
    std::string TranslateHalf(const std::string&, int, const std::string&, int) override { return ""; }
  } givingUp;
  EXPECT_EQ(TranslatePlainOrder({"he", "came", "and", "she", "went"}, givingUp), std::nullopt);
}

}  // namespace
}  // namespace orunel::testing
