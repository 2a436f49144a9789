// Questions that ask leave or a favour (leave_questions.cpp), recast before phrase matching over
// the shipped word classes. Their Tamil is in everyday_sentences.tsv (rule leave_questions).
#include "engine/sentence/words/leave_questions.h"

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
  RecastLeaveQuestions(ShippedDictionaryLexicon(), words);
  return JoinWithBlanks(words);
}

TEST(LeaveQuestionsTest, AModalOfLeaveBeforeIOrWeAsksLeaveAndCouldYouAsksAFavour) {
  const std::pair<const char*, const char*> cases[] = {
      {"can i go", "may i go"},
      {"could we meet tomorrow", "may we meet tomorrow"},
      {"shall we eat", "may we eat"},
      {"may i come in", "may i come in"},
      {"could you help me", "can you help me"},
      // Left as they are: another modal, another person, a modal after question words, a
      // negated question, a modal with no verb after its subject, a statement.
      {"will i get a prize", "will i get a prize"},
      {"can you help me", "can you help me"},
      {"can he come", "can he come"},
      {"what can i do", "what can i do"},
      {"can i not go", "can i not go"},
      {"can i", "can i"},
      {"i can go", "i can go"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(Recast(english), recast) << english;
}

}  // namespace
}  // namespace orunel::testing
