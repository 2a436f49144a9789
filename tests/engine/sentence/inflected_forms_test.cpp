// Inflected forms of the shipped dictionary that a lookup cannot reach from their base form, in whole
// sentences: comparatives and superlatives, irregular plurals, and second past spellings of verbs.
// None of them may stop a sentence at a missing word.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using InflectedFormsTest = ShippedSentenceTest;

TEST_F(InflectedFormsTest, FormsTranslateWithoutAMissingWord) {
  struct Case {
    const char* english;
    const char* tamil;
  };
  const Case cases[] = {
      {"this is the biggest house.", "இது மிகப் பெரிய வீடு. "},
      {"he is taller than his brother.", "அவன் தன் சகோதரனைவிட உயரமாக இருக்கிறான். "},
      {"the tallest boy came.", "மிக உயரமான பையன் வந்தான். "},
      {"the firemen came.", "தீயணைப்பு வீரர்கள் வந்தார்கள். "},
      {"the bacteria grew.", "பாக்டீரியாக்கள் வளர்ந்தன. "},
      {"she learnt tamil.", "அவள் தமிழைக் கற்றுக்கொண்டாள். "},
      {"he burned the old letters.", "அவன் பழைய கடிதங்களை எரித்தான். "},
      {"he has gotten a job.", "அவன் ஒரு வேலையைப் பெற்றிருக்கிறான். "},
  };
  for (const Case& c : cases) {
    ExpectTranslatedWithoutAsking(c.english, c.tamil);
  }
}

}  // namespace
}  // namespace orunel::testing
