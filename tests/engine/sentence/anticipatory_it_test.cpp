// An "it" that stands for the clause after it (anticipatory_it.cpp), recast before phrase
// matching over the shipped word classes. Its Tamil is in everyday_sentences.tsv (rule
// anticipatory_it).
#include "engine/sentence/words/anticipatory_it.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

std::string Recast(const std::string& sentence) {
  static const std::set<std::string> verbs{"learn", "find", "make", "go", "help", "settling"};
  static const std::set<std::string> things{"time", "idea", "tea", "job", "tamil"};
  std::vector<std::string> words = WordsBetweenBlanks(sentence);
  RecastAnticipatoryIt(ShippedDictionaryLexicon(), words,
                       {[](const std::string& word) { return verbs.count(word) > 0; },
                        [](const std::string& word) { return things.count(word) > 0; },
                        [](const std::string& word) { return verbs.count(word) > 0; }});
  return JoinWithBlanks(words);
}

TEST(AnticipatoryItTest, TheClauseItStandsForTakesItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"it is easy to learn tamil", "to learn tamil is easy"},
      {"it was very hard to find a job", "to find a job was very hard"},
      {"it is not easy to make tea", "to make tea is not easy"},
      // Left as they are: a noun (it is time), more words (kind of you), no verb after "to", an
      // "it" that is a thing, a verb that is no "be".
      {"it is time to go", "it is time to go"},
      {"it is kind of you to help", "it is kind of you to help"},
      {"it is a good idea to go", "it is a good idea to go"},
      {"it is easy to the market", "it is easy to the market"},
      {"it takes time to learn tamil", "it takes time to learn tamil"},
      {"the box is easy to make", "the box is easy to make"},
      {"it is easy", "it is easy"},
      // A predicate that may be a verb, a long clause or one with a preposition.
      {"it is settling to learn", "it is settling to learn"},
      {"it is not easy to learn tamil at the school", "it is not easy to learn tamil at the school"},
      {"it is easy to find a job and a house", "it is easy to find a job and a house"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(Recast(english), recast) << english;
}

}  // namespace
}  // namespace orunel::testing
