// The stop after an adverbial or purposive -ஆக, through the Translate command with the shipped
// dictionary: an adverb (மெதுவாக), a pronoun or noun that took -க்காக or -ஆக (எனக்காக,
// நிமிடங்களாக) and a postposition in -ஆக (காரணமாக) double a following க, ச, த or ப; a vowel, a
// soft or medial consonant or the sentence's end takes nothing.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using SandhiMendsTest = ShippedSentenceTest;

TEST_F(SandhiMendsTest, AStopDoublesAfterAnAdverbialAaka) {
  ExpectEachTranslated({
      // A pronoun's purposive before the verb.
      {"Wait for me.", "எனக்காகக் காத்திரு."},
      {"Wait for me at the gate.", "வாயிலில் எனக்காகக் காத்திரு."},
      {"He waited for her at the station.", "அவன் நிலையத்தில் அவளுக்காகக் காத்திருந்தான்."},
      // A length of time in -ஆக before the verb.
      {"We have waited for two hours.", "நாம் இரண்டு மணி நேரமாகக் காத்திருந்திருக்கிறோம்."},
      // An adverb before a verb, an adjective or another adverb.
      {"Speak slowly.", "மெதுவாகப் பேசு."},
      {"Read it carefully.", "அதனைக் கவனமாகப் படி."},
      {"He is late because of the rain.", "அவன் மழையின் காரணமாகத் தாமதமாக இருக்கிறான்."},
  });
}

TEST_F(SandhiMendsTest, NothingDoublesBeforeAVowelASoftLetterOrTheEnd) {
  ExpectEachTranslated({
      {"The food is good.", "உணவு நன்றாக இருக்கிறது."},
      {"He walks slowly.", "அவன் மெதுவாக நடக்கிறான்."},
      {"Come here quickly.", "இங்கே விரைவாக வா."},
      {"This letter is for you.", "இந்தக் கடிதம் உனக்காக இருக்கிறது."},
      {"He bought a ticket for me.", "அவன் எனக்காக ஒரு பயணச்சீட்டை வாங்கினான்."},
      {"He came for me.", "அவன் எனக்காக வந்தான்."},
  });
}

// A verb's participle that says a thing's state is one word with "be" after it; any other adverb
// or state stays apart from it.
TEST_F(SandhiMendsTest, AStateParticipleJoinsBe) {
  ExpectEachTranslated({
      {"The gate is open.", "வாயில் திறந்திருக்கிறது."},
      {"The windows were open.", "ஜன்னல்கள் திறந்திருந்தன."},
      {"The train was full.", "ரயில் நிரம்பியிருந்தது."},
      {"The school is far.", "பள்ளி தொலைவில் இருக்கிறது."},
      {"The milk is hot.", "பால் சூடாக இருக்கிறது."},
      {"He is here today.", "அவன் இங்கே இன்று இருக்கிறான்."},
  });
}

}  // namespace
}  // namespace orunel::testing
