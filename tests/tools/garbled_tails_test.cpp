// The garbled tails the quality tool counts, and the Tamil sentences that look like them.
#include "garbled_tails.h"

#include <gtest/gtest.h>

#include <string>

namespace orunel {
namespace {

std::string Tails(const std::string& text) {
  std::string tails;
  for (const GarbledTail& tail : FindGarbledTails(text)) tails += tail.words + ": " + tail.why + "; ";
  return tails;
}

TEST(GarbledTailsTest, AConnectorWithoutItsClauseIsFound) {
  const std::pair<const char*, const char*> cases[] = {
      // At the sentence end: because, if, when, that, but.
      {"நான் வீட்டில் இருந்ததால்.", "இருந்ததால்: dangling connector; "},
      {"அவன் பள்ளிக்குப் போவதால்.", "போவதால்: dangling connector; "},
      {"நீ சீக்கிரம் வந்தால்?", "வந்தால்: dangling connector; "},
      {"அவள் கேட்டால்", "கேட்டால்: dangling connector; "},
      {"நான் வீட்டுக்கு வந்தபோது.", "வந்தபோது: dangling connector; "},
      {"மழை பெய்யும்போது!", "பெய்யும்போது: dangling connector; "},
      {"அவன் வருவான் என்று.", "என்று: dangling connector; "},
      {"அவன் வந்தான் ஆனால்.", "ஆனால்: dangling connector; "},
      // Followed only by words that finish no clause.
      {"மழை பெய்ததால் நனைந்து.", "பெய்ததால் நனைந்து: dangling connector; "},
      {"நீ வருவாய் என்று நினைத்து மெதுவாக.", "என்று நினைத்து மெதுவாக: dangling connector; "},
      {"அவன் வந்தபோது, படிக்க.", "வந்தபோது படிக்க: dangling connector; "},
      // A -கொண்டே clause that runs into a connector.
      {"நான் நினைத்துக்கொண்டே அவள் வந்ததால்.", "வந்ததால்: -கொண்டே clause without its verb; "},
      {"நான் நம்பிக்கொண்டேச் செய்துகொண்டேப் பார்த்ததால்.", "பார்த்ததால்: -கொண்டே clause without its verb; "},
      {"மழை பெய்ததால் நனைந்துக் கொண்டேப்.", "பெய்ததால் நனைந்துக் கொண்டேப்: dangling connector; "},
      // A copula on a copula.
      {"அவன் அங்கே இருக்காக இருந்ததால் நான் போனேன்.", "இருக்காக இருந்ததால் நான் போனேன்: doubled copula; "},
      // Each sentence on its own: the first is garbled, the second is not.
      {"மழை பெய்ததால். நான் வீட்டில் இருந்தேன்.", "பெய்ததால்: dangling connector; "},
      {"அவன் போனதால்; அவள் வந்தபோது.", "போனதால்: dangling connector; வந்தபோது: dangling connector; "},
  };
  for (const auto& [text, tails] : cases) EXPECT_EQ(Tails(text), tails) << text;
}

// Connectors with their clause, and words that end like a connector but are none.
TEST(GarbledTailsTest, TamilSentencesOfTheSameShapesPass) {
  const char* const texts[] = {
      "மழை பெய்ததால் நான் வீட்டில் இருந்தேன்.",
      "மழை பெய்ததால், நாங்கள் வீட்டிலேயே இருந்தோம்.",
      "என்னால் கதவைத் திறக்க முடியாததால் நான் என் சாவிகளைத் தேடிக்கொண்டிருக்கிறேன்.",
      "நீ கடினமாகப் படித்தால் தேர்ச்சி பெறுவாய்.",
      "கடை மூடியிருந்தால் நாளைக்கு அரிசி வாங்கு.",
      "நான் சமைத்துக்கொண்டிருந்தபோது தொலைபேசி ஒலித்தது.",
      "பெற்றோர் வேலைக்குப் போகும்போது என் பாட்டி குழந்தைகளைக் கவனித்துக்கொள்கிறார்.",
      "நீ வருவாய் என்று நினைத்தேன்.",
      "இது என்னிடமிருந்து என்று அவரிடம் சொல்.",
      "அவன் ஏழை, ஆனால் நேர்மையானவன்.",
      "ஆனால் அவன் வரவில்லை. அதனால் நான் போனேன்.",
      "கடை மூடியிருந்தது, அதனால் நாங்கள் திரும்பி வந்தோம்.",
      // The instrumental and the nouns in -ஆல்.
      "என்னால் நீந்த முடியும்.",
      "அவள் கத்தியால் பழத்தை வெட்டினாள்.",
      "அவன் நீலப் பேனாவால் எழுதினான்.",
      "எனக்கு வேண்டியது பால்.",
      "அவனுக்கு வலித்தது முழங்கால்.",
      "எனக்குப் பிடித்தது இறால்.",
      // பின்னால் and முன்னால் say where.
      "எப்போதும் ஒரு படி பின்னால்.",
      "அவன் எனக்கு முன்னால்.",
      // இப்போது, அப்போது, எப்போது are adverbs.
      "விஜய் இப்போது.",
      "நான் அவனை அப்போது பார்த்தேன்.",
      "அவன் எப்போது?",
      // -கொண்டே with its verb.
      "அவன் படித்துக்கொண்டே சாப்பிட்டான்.",
      "அவள் பாடிக்கொண்டே இருந்ததால் நான் தூங்கவில்லை.",
      // A connector followed by a clause without a verb.
      "மழை பெய்ததால் இன்று விடுமுறை.",
      "",
  };
  for (const char* text : texts) EXPECT_EQ(Tails(text), "") << text;
}

}  // namespace
}  // namespace orunel
