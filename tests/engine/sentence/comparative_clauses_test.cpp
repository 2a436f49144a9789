// Comparisons recast among the sentence's words (comparative_clauses.cpp), over a small dictionary
// compiled by the dictionary compiler and the shipped word classes: "need" has an -ing row,
// "expect" none; "cheaper" is an adjective, "sleep" a verb. Their Tamil is in everyday_sentences.tsv
// (rules verbal_noun_after_than, second_predicate, as_as).
#include "engine/sentence/words/comparative_clauses.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"

namespace orunel::testing {
namespace {

class ComparativeClausesTest : public ::testing::Test {
 protected:
  std::string ThanVerb(const std::string& sentence) {
    std::vector<std::string> words = WordsBetweenBlanks(sentence);
    VerbalNounAfterThan(ShippedDictionaryLexicon(), fixture_.dictionary(), words);
    return JoinWithBlanks(words);
  }

  std::string SecondPredicate(const std::string& sentence) {
    std::vector<std::string> words = WordsBetweenBlanks(sentence);
    SecondPredicateAfterComparison(ShippedDictionaryLexicon(), fixture_.dictionary(), words);
    return JoinWithBlanks(words);
  }

  FixtureDictionary fixture_{
      "comparative_clauses",
      WithShippedLexicon({{"word", WordRows()
                                       .Add(Entry("need", "தேவை").Vid(1).Id(500))
                                       .Add(Entry("needing", "தேவைப்படு").Vid(2).Tense(3).Id(500))
                                       .Add(Entry("expect", "எதிர்பார்").Vid(1).Id(501))
                                       .Add(Entry("sleep", "தூங்கு").Vid(1).Id(502))
                                       .Add(Entry("cheaper", "மலிவான").Oid(2).Id(503))
                                       .Tsv()}})};
};

TEST_F(ComparativeClausesTest, AVerbThatEndsTheClauseAfterThanIsItsVerbalNoun) {
  const std::pair<const char*, const char*> cases[] = {
      {"he has more than we need", "he has more than needing"},
      {"he has more than we need and she has less", "he has more than needing and she has less"},
      // Left as they are: an auxiliary or copula stands for the verb compared, a verb with no -ing
      // row, a verb that does not end the clause, no subject pronoun after "than".
      {"he eats more than we do", "he eats more than we do"},
      {"he is taller than she is", "he is taller than she is"},
      {"it is later than we expect", "it is later than we expect"},
      {"he has more than we need today", "he has more than we need today"},
      {"he has more than john need", "he has more than john need"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(ThanVerb(english), recast) << english;
}

TEST_F(ComparativeClausesTest, AnAdjectiveAfterAndThatEndsTheComparisonIsAPredicateOfItsOwn) {
  const std::pair<const char*, const char*> cases[] = {
      {"this car is bigger than my car and cheaper",
       "this car is bigger than my car and this car is cheaper"},
      // "much" and "far" before it make it very cheap.
      {"the shop is bigger than mine and much cheaper",
       "the shop is bigger than mine and the shop is very cheaper"},
      // Left as they are: "than that" reads as a clause, no adjective at the end, no copula before
      // the comparison, "or" joins.
      {"it is bigger than that and cheaper", "it is bigger than that and cheaper"},
      {"it is bigger than mine and we sleep", "it is bigger than mine and we sleep"},
      {"he ran faster than me and cheaper", "he ran faster than me and cheaper"},
      {"it is bigger than mine or cheaper", "it is bigger than mine or cheaper"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(SecondPredicate(english), recast) << english;
}

TEST(AsXAsTest, TheFirstAsOfAsXAsGoes) {
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"he", "is", "as", "tall", "as", "me"}, {"he", "is", "tall", "as", "me"}},
      {{"he", "was", "not", "as", "tall", "as", "me"}, {"he", "was", "not", "tall", "as", "me"}},
      {{"as", "soon", "as", "possible"}, {"soon", "as", "possible"}},
      // Again, while one "as" stands two words before another.
      {{"as", "x", "as", "y", "as"}, {"x", "y", "as"}},
      // Two together are no comparison.
      {{"as", "as", "x"}, {"as", "as", "x"}},
      {{"he", "works", "as", "a", "teacher"}, {"he", "works", "as", "a", "teacher"}},
  };
  for (const auto& [words, dropped] : cases) {
    std::vector<std::string> recast = words;
    DropFirstAsOfAsXAs(recast);
    EXPECT_EQ(recast, dropped) << JoinWithBlanks(words);
  }
}

}  // namespace
}  // namespace orunel::testing
