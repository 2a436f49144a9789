// "either … or", "neither … nor" and "either" before a noun (alternatives.cpp), recast among the
// sentence's words over the shipped word classes. Their Tamil is in everyday_sentences.tsv (rule
// alternatives).
#include "engine/sentence/words/alternatives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

// The verb forms of these tables; no other word is one.
bool FormsAVerbHere(const std::string& word) {
  return word == "came" || word == "go" || word == "speaks" || word == "will";
}

// The nouns of these tables.
bool NamesANounHere(const std::string& word) {
  for (const char* noun : {"brother", "sister", "tamil", "english", "tea", "coffee", "man", "son"})
    if (word == noun) return true;
  return false;
}

struct Recast {
  std::string words;
  AlternativesFound found;
};

// The words after the recast, each mark shown as "|".
Recast MarkIn(const std::string& sentence) {
  std::vector<std::string> words = WordsBetweenBlanks(sentence);
  const AlternativesFound found =
      MarkAlternatives(ShippedDictionaryLexicon(), words, FormsAVerbHere, NamesANounHere);
  for (std::string& word : words)
    if (CaseMarkOf(word) == CaseMark::Either) word = "|";
  return {JoinWithBlanks(words), found};
}

TEST(AlternativesTest, EachAlternativeIsMarkedAndNeitherLeavesItsNegation) {
  struct Case {
    const char* english;
    const char* recast;
    bool marked;
    bool negated;
  };
  const Case cases[] = {
      {"either you or i must go", "| you | i must go", true, false},
      {"neither my brother nor my sister came", "| my brother | my sister came", true, true},
      {"he speaks neither tamil nor english", "he speaks | tamil | english", true, true},
      {"we can buy either tea or coffee", "we can buy | tea | coffee", true, false},
      // Two clauses stay: a verb in the first alternative, or one right after the joiner.
      {"either you go or i go", "either you go or i go", false, false},
      {"either he or will come", "either he or will come", false, false},
      // "neither" joins with "nor", "either" with "or"; an alternative of four words is a clause.
      {"neither tea or coffee came", "neither tea or coffee came", false, false},
      {"either the very old man or his son came", "either the very old man or his son came", false, false},
      {"either tea", "either tea", false, false},
      // Two adjectives take no clitic.
      {"it is neither hostile nor friendly", "it is neither hostile nor friendly", false, false},
  };
  for (const Case& c : cases) {
    const Recast recast = MarkIn(c.english);
    EXPECT_EQ(recast.words, c.recast) << c.english;
    EXPECT_EQ(recast.found.marked, c.marked) << c.english;
    EXPECT_EQ(recast.found.negated, c.negated) << c.english;
  }
}

TEST(AlternativesTest, EitherBeforeANounPicksOneOfTwo) {
  const auto pluralOf = [](const std::string& word) -> std::string {
    return word == "book" ? "books" : word == "chair" ? "chairs" : "";
  };
  const std::pair<const char*, const char*> cases[] = {
      {"you can take either book", "you can take any one of the two books"},
      {"she sat in either chair", "she sat in any one of the two chairs"},
      // No noun after it: "either" stays for its own reading.
      {"i will not go either", "i will not go either"},
      {"either of them", "either of them"},
  };
  for (const auto& [english, recast] : cases) {
    std::vector<std::string> words = WordsBetweenBlanks(english);
    const bool changed = RecastEitherOfTwo(words, pluralOf);
    EXPECT_EQ(JoinWithBlanks(words), recast) << english;
    EXPECT_EQ(changed, std::string(english) != recast) << english;
  }
}

}  // namespace
}  // namespace orunel::testing
