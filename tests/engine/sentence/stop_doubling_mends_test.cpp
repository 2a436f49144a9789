// The stop a word's own form doubles, through the Translate command with the shipped dictionary:
// after a demonstrative (இந்தக் கடிதம், எப்படிப் போனாய்), after the postposition பற்றி
// (பற்றிச் சொன்னான்), and after the quantifiers that take it (எல்லாக் குழந்தைகளும்) but never after
// சில, பல, ஒவ்வொரு or மற்ற.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using StopDoublingMendsTest = ShippedSentenceTest;

TEST_F(StopDoublingMendsTest, AStopDoublesAfterADemonstrative) {
  ExpectEachTranslated({
      {"That boy is my brother.", "அந்தப் பையன் என் சகோதரன்."},
      {"Give me that cup.", "எனக்கு அந்தக் கோப்பையைக் கொடு."},
      {"Those children are singing.", "அந்தக் குழந்தைகள் பாடிக்கொண்டு இருக்கிறார்கள்."},
      // Before an adjective of the noun too.
      {"Come to this big house.", "இந்தப் பெரிய வீட்டுக்கு வா."},
      // The manner word made from the question stem.
      {"How do you go to school?", "நீ பள்ளிக்கு எப்படிப் போகிறாய்?"},
  });
}

TEST_F(StopDoublingMendsTest, NothingDoublesAfterADemonstrativeBeforeAVowelOrASoftLetter) {
  ExpectEachTranslated({
      {"He lives in that house.", "அவன் அந்த வீட்டில் வாழ்கிறான்."},
      {"I want this apple.", "எனக்கு இந்த ஆப்பிள் வேண்டும்."},
      {"This mango is sweet.", "இந்த மாம்பழம் இனிப்பாக இருக்கிறது."},
  });
}

TEST_F(StopDoublingMendsTest, AStopDoublesAfterParrri) {
  ExpectEachTranslated({
      {"He told me about the accident.", "அவன் என்னிடம் விபத்தைப் பற்றிச் சொன்னான்."},
      {"We know about the problem.", "நமக்குப் பிரச்சனையைப் பற்றித் தெரியும்."},
      // பற்றி joined to a pronoun's stored form.
      {"I know about it.", "எனக்கு அதைப்பற்றித் தெரியும்."},
      // A vowel after it takes nothing.
      {"He wrote about his village.", "அவன் தன் கிராமத்தைப் பற்றி எழுதினான்."},
  });
}

TEST_F(StopDoublingMendsTest, QuantifiersDoubleOnlyWhereTamilDoes) {
  ExpectEachTranslated({
      // எல்லா doubles before its noun, whatever ending the noun took.
      {"All boys like sweets.", "எல்லாப் பையன்களுக்கும் இனிப்புகள் பிடிக்கும்."},
      {"All children like sweets.", "எல்லாக் குழந்தைகளுக்கும் இனிப்புகள் பிடிக்கும்."},
      // சில, பல, ஒவ்வொரு and மற்ற never do.
      {"Some girls are sitting inside.", "சில பெண்கள் உள்ளே உட்கார்ந்துகொண்டு இருக்கிறார்கள்."},
      {"Many boys play here.", "பல பையன்கள் இங்கே விளையாடுகிறார்கள்."},
      {"Every boy plays.", "ஒவ்வொரு பையனும் விளையாடுகிறான்."},
      {"Every child needs care.", "ஒவ்வொரு குழந்தைக்கும் அக்கறை தேவை."},
      {"The other boys went home.", "மற்ற பையன்கள் வீட்டுக்குப் போனார்கள்."},
  });
}

}  // namespace
}  // namespace orunel::testing
