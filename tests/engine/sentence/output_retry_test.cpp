// The output retry (the register's dangling_connectors rule) translates a sentence again, clause by
// clause, when its Tamil leaves a connector without its clause: a sign that a rule before it decided
// wrong. The golden rows it still fires on are held to the few whose kind no rule mends yet, and
// the kinds that are mended translate with the retry switched off.
#include <string>
#include <vector>

#include "engine/sentence/everyday_sentences.h"
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using OutputRetryTest = ShippedSentenceTest;

constexpr const char* kRetry = "dangling_connectors";

TEST_F(OutputRetryTest, FiresOnlyOnTheGoldenRowsNoRuleMendsYet) {
  std::vector<std::string> fired;
  for (const GoldenSentence& s : ReadGoldenSentences())
    if (RuleWorks(s.english, kRetry)) fired.push_back(s.english);
  // A "when" clause that holds a reported clause: the connectors cut the sentence at "that", and
  // the comma's "and" is left inside the reported clause.
  EXPECT_EQ(fired, std::vector<std::string>{"when he said that he was ill, i left."});
}

// A framed clause's fixed predicate takes the link of the condition, concession, cause or time that
// opens its clause (தேவை என்றால்), which would otherwise wait for the next clause's verb; and the
// clause after it, without a subject of its own, is a command.
TEST_F(OutputRetryTest, AFramedClauseTakesTheLinkOfItsOpenerWithoutTheRetry) {
  ASSERT_TRUE(engine_.Rules().SwitchOff(kRetry));
  ExpectEachTranslated({
      {"if you need anything, call me.", "உனக்கு எதுவும் தேவை என்றால் என்னை அழை."},
      {"if he needs money, he will ask.", "அவனுக்குப் பணம் தேவை என்றால் அவன் கேட்பான்."},
      {"call me if you need anything.", "உனக்கு எதுவும் தேவை என்றால் என்னை அழை."},
      {"if you want tea, tell me.", "உனக்குத் தேநீர் வேண்டும் என்றால் என்னிடம் சொல்."},
      {"if he has a car, he can drive.", "அவனிடம் ஒரு கார் இருக்கிறது என்றால் அவனால் ஓட்டமுடியும்."},
      {"unless you need it, give it to me.", "உனக்கு அது தேவை இல்லை என்றால் எனக்கு அதனைக் கொடு."},
      {"even if you need money, do not ask him.", "உனக்குப் பணம் தேவை என்றாலும் கூட அவனிடம் கேட்காதே."},
      {"although he needs money, he will not ask.", "அவனுக்குப் பணம் தேவை என்றாலும் அவன் கேட்கமாட்டான்."},
      {"because he needed money, he worked.", "அவனுக்குப் பணம் தேவைப்பட்டதால் அவன் வேலை செய்தான்."},
      {"because she likes tea, she drinks it.", "அவளுக்குத் தேநீர் பிடிக்கும் என்பதால் அவள் அதனைக் குடிக்கிறாள்."},
      {"when you need money, call me.", "உனக்குப் பணம் தேவைப்படும்போது என்னை அழை."},
      {"when he had money, he bought books.", "அவனிடம் பணம் இருந்தபோது அவன் புத்தகங்களை வாங்கினான்."},
      {"if the ticket costs ten rupees, buy it.", "பயணச்சீட்டின் விலை பத்து ரூபாய் என்றால் அதனை வாங்கு."},
  });
}

// An opening "when" or "unless" clause before a command keeps its own verb form: the comma's "and"
// joins no two actions there (நீ வரும்போது, not நீ வந்து).
TEST_F(OutputRetryTest, AnOpeningTimeOrConditionBeforeACommandWithoutTheRetry) {
  ASSERT_TRUE(engine_.Rules().SwitchOff(kRetry));
  ExpectEachTranslated({
      {"when i call you, come here.", "நான் உன்னை அழைக்கும்போது இங்கே வா."},
      {"when you see him, say hello.", "நீ அவனைப் பார்க்கும்போது வணக்கம் சொல்."},
      {"unless you come, give it to me.", "நீ வராவிட்டால் எனக்கு அதனைக் கொடு."},
      {"if you come, call me.", "நீ வந்தால் என்னை அழை."},
  });
}

}  // namespace
}  // namespace orunel::testing
