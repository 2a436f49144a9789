// The clause a verb of a wish wishes for, and "would you like to" (wish_clauses.cpp), recast
// before phrase matching over the shipped word classes. Its Tamil is in everyday_sentences.tsv
// (rule wish_clauses).
#include "engine/sentence/words/wish_clauses.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

std::string Recast(const std::string& sentence) {
  std::vector<std::string> words = WordsBetweenBlanks(sentence);
  // The verbs and nouns of this table; want and expect say a wish.
  const auto in = [](const std::string& word, std::initializer_list<const char*> list) {
    for (const char* item : list)
      if (word == item) return true;
    return false;
  };
  RecastWishClauses(ShippedDictionaryLexicon(), words,
                    {[&](const std::string& word) {
                       VerbTraits traits;
                       if (in(word, {"want", "wants", "wanted", "expect"}))
                         traits.complement = VerbTraits::Complement::Wish;
                       return traits;
                     },
                     [&](const std::string& word) {
                       return in(word, {"read", "come", "go", "win"});
                     },
                     [&](const std::string& word) {
                       return in(word, {"father", "brother", "book", "students"});
                     }});
  return JoinWithBlanks(words);
}

TEST(WishClausesTest, ThePersonAndTheActWishedForAreAClauseWithMust) {
  const std::pair<const char*, const char*> cases[] = {
      {"he wants me to read the book", "he wants that i must read the book"},
      {"i want you to come", "i want that you must come"},
      {"she did not want him to go", "she did not want that he must go"},
      {"we expect her to win", "we expect that she must win"},
      {"my father wanted my brother to come", "my father wanted that my brother must come"},
      // Left as they are: no person (want to go), a verb of no trait, no verb after "to", a
      // preposition's phrase between.
      {"i want to go", "i want to go"},
      {"he asked me to come", "he asked me to come"},
      {"he wants me to the book", "he wants me to the book"},
      {"he wants money for the students to read", "he wants money for the students to read"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(Recast(english), recast) << english;
}

TEST(WishClausesTest, WouldYouLikeToOffersTheAct) {
  EXPECT_EQ(Recast("would you like to come"), "do you want to come");
  EXPECT_EQ(Recast("would you like some tea"), "would you like some tea");
  EXPECT_EQ(Recast("i would like to come"), "i would like to come");
}

}  // namespace
}  // namespace orunel::testing
