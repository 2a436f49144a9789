// "What a …" and "How … !" (exclamations.cpp), recast after phrase matching over the shipped word
// classes. Their Tamil is in everyday_sentences.tsv (rule exclamations).
#include "engine/sentence/phrases/exclamations.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/sentence/text/rewrite_ladder.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

std::string RecastExclamation(const std::string& sentence) {
  std::vector<std::string> words = WordsBetweenBlanks(sentence);
  RecastExclamation(ShippedDictionaryLexicon(), words);
  return ReplaceAll(JoinWithBlanks(words), MarkWord(PhraseMark::HowExclaimed), "<how>", false);
}

TEST(ExclamationsTest, WhatAAndHowExclaimOverTheDegreeInTheClausesOwnOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"what a big house", "<how> big house"},
      {"what an old tree", "<how> old tree"},
      {"what a clever boy he is", "he is <how> clever boy"},
      {"how tall you are", "you are <how> tall"},
      {"how beautiful this garden is", "this garden is <how> beautiful"},
      {"how fast he runs", "he runs <how> fast"},
      // Questions and other uses of "what" and "how" are left as they are.
      {"how tall are you", "how tall are you"},
      {"how many books you have", "how many books you have"},
      {"how is he", "how is he"},
      {"what is a house", "what is a house"},
      {"how did you come", "how did you come"},
      {"what a", "what a"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(RecastExclamation(english), recast) << english;
}

}  // namespace
}  // namespace orunel::testing
