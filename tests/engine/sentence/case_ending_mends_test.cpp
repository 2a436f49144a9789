// Case endings and the stops after them, through the Translate command with the shipped
// dictionary: an ending goes on a noun or pronoun, never on a demonstrative left without its noun,
// and a pronoun's accusative or dative doubles the stop that follows while a time or place adverb
// does not.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using CaseEndingMendsTest = ShippedSentenceTest;

// A demonstrative without its noun stands for the thing: the ending goes on இது, அது.
TEST_F(CaseEndingMendsTest, ADemonstrativeWithoutItsNounTakesTheEndingAsAPronoun) {
  ExpectEachTranslated({
      {"Put the book in this.", "இதில் புத்தகத்தை வை."},
      {"The key is in that.", "சாவி அதில் இருக்கிறது."},
      {"I wrote my name on this.", "நான் இதில் என் பெயரை எழுதினேன்."},
  });
}

// An adjective without its noun becomes a noun in -அது before the ending (never பழையவுக்கு).
TEST_F(CaseEndingMendsTest, AnAdjectiveWithoutItsNounBecomesANounBeforeTheEnding) {
  ExpectEachTranslated({
      {"Do not go near the old.", "பழையதற்கு அருகில் போகாதே."},
  });
}

// A postposition after a dative (near: உக்கு அருகில்) puts the dative on the pronoun's own form.
TEST_F(CaseEndingMendsTest, APronounBeforeAPostpositionTakesItsOwnDative) {
  ExpectEachTranslated({
      {"She sat near me.", "அவள் எனக்கு அருகில் உட்கார்ந்தாள்."},
      {"The dog sleeps near you.", "நாய் உனக்கு அருகில் தூங்குகிறது."},
  });
}

// The stop doubles after a pronoun's accusative or dative, and not after இப்போது or இங்கே.
TEST_F(CaseEndingMendsTest, APronounsAccusativeOrDativeDoublesTheStop) {
  ExpectEachTranslated({
      {"He did not see me.", "அவன் என்னைப் பார்க்கவில்லை."},
      {"Take it.", "அதனை எடு."},
      {"Give it to me.", "எனக்கு அதனைக் கொடு."},
      {"Show me the photo.", "எனக்குப் புகைப்படத்தைக் காட்டு."},
      {"Go now.", "இப்போது போ."},
      {"Come here.", "இங்கே வா."},
      {"Sit here now.", "இங்கே இப்போது உட்கார்."},
  });
}

}  // namespace
}  // namespace orunel::testing
