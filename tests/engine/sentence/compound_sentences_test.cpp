// The join of a compound sentence alone, with a stand-in for the two recursive calls and the word
// classes of a small dictionary compiled by the dictionary compiler: connectors of one meaning
// join alike, and a demonstrative subject takes the noun it stands for into a relative clause.
#include "engine/sentence/compound_sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"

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
  // "therefore" gives the link of "because" with the halves the other way round.
  EXPECT_EQ(Join("because").calls, (std::vector<std::string>{"he came @0", "she went @-1"}));
  EXPECT_EQ(Join("therefore").calls, (std::vector<std::string>{"she went @0", "he came @-1"}));
  EXPECT_EQ(Join("because").tamil, "[he came]" + link_words::Eenenraal() + "[she went]");
  EXPECT_EQ(Join("therefore").tamil, "[she went]" + link_words::Eenenraal() + "[he came]");
}

TEST(CompoundJoinTest, ADemonstrativeSubjectTakesItsNounIntoTheRelativeClause) {
  for (const char* demonstrative : {"this", "that", "these", "those"})
    EXPECT_EQ(Join("which", demonstrative).calls[1], std::string(demonstrative) + " boy she went @0");
  EXPECT_EQ(Join("who", "ravi").calls[1], "ravi she went @0") << "a name stands for itself";
  EXPECT_EQ(Join("who", "it").calls[1], "it she went @0");
}

}  // namespace
}  // namespace orunel::testing
