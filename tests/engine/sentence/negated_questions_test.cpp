// A question word before a negated modal and its subject pronoun (negated_questions.cpp), recast
// before phrase matching over the shipped word classes. Their Tamil is in everyday_sentences.tsv
// (rule negated_questions).
#include "engine/sentence/words/negated_questions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

std::string Recast(const std::string& sentence) {
  std::vector<std::string> words = WordsBetweenBlanks(sentence);
  PutSubjectBeforeNegatedModal(ShippedDictionaryLexicon(), words);
  return JoinWithBlanks(words);
}

TEST(NegatedQuestionsTest, TheSubjectPronounGoesBeforeTheNegatedModal) {
  const std::pair<const char*, const char*> cases[] = {
      {"why can not you wait for a minute", "why you can not wait for a minute"},
      {"why could not she come yesterday", "why she could not come yesterday"},
      {"why will not you come", "why you will not come"},
      {"where can not we go", "where we can not go"},
      // Left as they are: the subject already first, a noun subject, an auxiliary that is no
      // modal, no question word, no negation, no verb after the subject.
      {"why can you not wait", "why can you not wait"},
      {"why can not the boy come", "why can not the boy come"},
      {"why do not you come", "why do not you come"},
      {"can not you swim", "can not you swim"},
      {"why can you swim", "why can you swim"},
      {"why can not you", "why can not you"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(Recast(english), recast) << english;
}

}  // namespace
}  // namespace orunel::testing
