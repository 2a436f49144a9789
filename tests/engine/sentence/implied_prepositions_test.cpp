// Implied prepositions through the Translate command with the shipped dictionary, where only the
// opening of the Tamil is settled: what follows a connector belongs to the next clause, so the
// liked thing before it takes no implied indirect object (was பூனைகளிடம் பிடிக்கும், தேநீருக்குப்
// பிடிக்கும்). The rule alone, on rows built by hand over a small dictionary whose verbs have
// traits of their own, closes this file; more cases are in sentence_phases_test.cpp, its
// sentences in everyday_sentences.tsv (rule implied_prepositions). How "afraid of" reads is not
// settled here.
#include "engine/sentence/rows/implied_prepositions.h"

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/shipped_sentence_fixture.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {
namespace {

using ImpliedPrepositionsTest = ShippedSentenceTest;

TEST_F(ImpliedPrepositionsTest, AConnectorEndsTheObjectsOfTheVerbBeforeIt) {
  const ExpectedTamil opening[] = {
      {"They like cats but they are afraid of snakes.", "அவற்றுக்குப் பூனைகள் பிடிக்கும் ஆனால் "},
      {"I like tea but I am tired of coffee.", "எனக்குத் தேநீர் பிடிக்கும் ஆனால் "},
  };
  for (const ExpectedTamil& c : opening) {
    const std::string tamil = TranslateText(c.english);
    EXPECT_EQ(tamil.rfind(c.tamil, 0), 0u) << c.english << ": " << tamil;
  }
}

// The words after the rule, over the shipped word classes and the traits of three verbs: go
// (to), stay (in) and become (as), by the fixture's word ids.
std::vector<std::string> WithImplied(const std::vector<std::string>& rows) {
  static FixtureDictionary fixture(
      "implied_prepositions",
      WithShippedLexicon({{"verbtrait",
                           "Wordid\tverb\tstative\twith\timplied\tintransitive\tcomplement\n"
                           "10\tgo\t0\t\tto\n"
                           "11\tstay\t0\t\tin\n"
                           "13\tbecome\t0\t\tas\n"}}));
  LookedUp looked = Rows(rows);
  InsertImpliedPrepositions(fixture.dictionary().WordLexicon(), looked.call, looked.words);
  return looked.words;
}

TEST(ImpliedPrepositionRuleTest, TheVerbsTraitGivesThePreposition) {
  using W = std::vector<std::string>;
  const char* const kHome = "home 0 8 2 0 0 0";
  const struct {
    std::vector<std::string> rows;
    W words;
  } cases[] = {
      {{"go 1 0 0 0 0 0 0 10", kHome}, {"go", "to", "home"}},
      {{"stay 1 0 0 0 0 0 0 11", kHome}, {"stay", "in", "home"}},
      {{"he 0 5 0 0 1 0", "became 1 0 0 0 0 1 0 13", "a 0 0 0 0 0 0", "doctor 0 5 0 0 0 0"},
       {"he", "became", "as", "a", "doctor"}},
      // Written already, or nothing to imply it before.
      {{"go 1 0 0 0 0 0 0 10", "to 0 0 0 1 0 0", "school 0 8 2 0 0 0"}, {"go", "to", "school"}},
      {{"go 1 0 0 0 0 0 0 10", "there 0 0 0 0 3 0"}, {"go", "there"}},
      {{"i 0 1 0 0 1 0", "go 1 0 0 0 0 0 0 10"}, {"i", "go"}},
      // A verb without a trait (the shipped id of "go" means nothing here).
      {{"go 1 0 0 0 0 0 0 6", kHome}, {"go", "home"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WithImplied(c.rows), c.words) << c.rows[0];
}

}  // namespace
}  // namespace orunel::testing
