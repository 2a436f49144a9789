// Numbers, clock times and ordinals in everyday sentences, through the Translate command with the
// shipped dictionary: each with the Tamil a fluent reader accepts.
#include <string>
#include <vector>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using NumberTimeMendsTest = ShippedSentenceTest;

// "at" before an hour is a clock time: the hour with மணி, the ending on மணி, the part of the day
// before it; o'clock, am and pm are read with it, not as words of their own.
TEST_F(NumberTimeMendsTest, AnHourAfterAtIsAClockTime) {
  ExpectEachTranslated({
      {"The shop opens at nine.", "கடை ஒன்பது மணிக்குத் திறக்கிறது."},
      {"I wake up at six o'clock.", "நான் ஆறு மணிக்கு எழுகிறேன்."},
      {"The class ends at four.", "வகுப்பு நான்கு மணிக்கு முடிக்கிறது."},
      {"he came at one", "அவன் ஒரு மணிக்கு வந்தான்."},
      {"he came at eleven", "அவன் பதினொரு மணிக்கு வந்தான்."},
      {"he came at 10", "அவன் 10 மணிக்கு வந்தான்."},
      {"he came at 10 o'clock", "அவன் 10 மணிக்கு வந்தான்."},
      {"we met at 10 am", "நாம் காலை 10 மணிக்குச் சந்தித்தோம்."},
      {"we met at 12 pm", "நாம் மதியம் 12 மணிக்குச் சந்தித்தோம்."},
      {"he came at 10 pm", "அவன் இரவு 10 மணிக்கு வந்தான்."},
      {"he came at 5:30", "அவன் 5:30 மணிக்கு வந்தான்."},
      {"he came at 5:30 pm", "அவன் மாலை 5:30 மணிக்கு வந்தான்."},
      {"he came at half past two", "அவன் இரண்டரை மணிக்கு வந்தான்."},
      {"he came at half past nine", "அவன் ஒன்பதரை மணிக்கு வந்தான்."},
      {"Can you come at eight?", "உன்னால் எட்டு மணிக்கு வரமுடியுமா?"},
      {"He did not come at nine.", "அவன் ஒன்பது மணிக்கு வரவில்லை."},
      {"The shop opens at nine and closes at six.", "கடை ஒன்பது மணிக்குத் திறந்து ஆறு மணிக்கு மூடுகிறது."},
  });
}

// The time is an adverbial: an object pronoun before it keeps its object case, and a word after it
// is no second object.
TEST_F(NumberTimeMendsTest, AClockTimeLeavesTheObjectsAsTheyAre) {
  ExpectEachTranslated({
      {"I will meet you at nine", "நான் உன்னை ஒன்பது மணிக்குச் சந்திப்பேன்."},
      {"I will meet you at nine tomorrow", "நான் உன்னை ஒன்பது மணிக்கு நாளைச் சந்திப்பேன்."},
      {"I met her at 5:30 yesterday", "நான் அவளை 5:30 மணிக்கு நேற்றுச் சந்தித்தேன்."},
  });
}

// A number that counts a noun after "at" is no time ("at two places"), nor is "at one of them".
TEST_F(NumberTimeMendsTest, ANumberBeforeANounAfterAtIsNoTime) {
  ExpectEachTranslated({
      {"they stood at two places", "அவை இரண்டு இடங்களில் நின்றன."},
      {"we stopped at two shops", "நாம் இரண்டு கடைகளில் நிறுத்தினோம்."},
      {"he looked at one of them", "அவன் அவற்றின் ஒன்றை பார்த்தான்."},
  });
}

// A number word gives up its final u before a case ending (ஏழில், not ஏழுவில்; ஆறில், not the
// river's ஆற்றில்).
TEST_F(NumberTimeMendsTest, ANumberWordTakesItsCaseEndingWithoutItsFinalU) {
  ExpectEachTranslated({
      {"he sat in six", "அவன் ஆறில் உட்கார்ந்தான்."},
      {"I saw nine", "நான் ஒன்பதை பார்த்தேன்."},
      {"I bought twenty", "நான் இருபதை வாங்கினேன்."},
  });
}

// "second" before a noun is the ordinal; alone it stays the unit of time. The other ordinals are
// adjectives as well.
TEST_F(NumberTimeMendsTest, SecondBeforeANounIsTheOrdinal) {
  ExpectEachTranslated({
      {"She was the second girl in the line.", "அவள் வரிசையில் இரண்டாவது பெண்ணாக இருந்தாள்."},
      {"the second day was good", "இரண்டாவது நாள் நன்றாக இருந்தது."},
      {"wait a second", "ஒரு வினாடிக்குக் காத்திரு."},
      {"He was the ninth boy.", "அவன் ஒன்பதாவது பையனாக இருந்தான்."},
  });
}

// "one more" before a noun is இன்னும் ஒரு; alone, இன்னும் ஒன்று.
TEST_F(NumberTimeMendsTest, OneMoreIsAnotherOne) {
  ExpectEachTranslated({
      {"he ate one more apple", "அவன் இன்னும் ஒரு ஆப்பிளைச் சாப்பிட்டான்."},
      {"one more boy came", "இன்னும் ஒரு பையன் வந்தான்."},
      {"I want one more", "எனக்கு இன்னும் ஒன்று வேண்டும்."},
  });
}

// Asking the time: மணி என்ன, with the words around it in their places.
TEST_F(NumberTimeMendsTest, WhatTimeIsItAsksTheHour) {
  ExpectEachTranslated({
      {"What time is it now?", "இப்போது மணி என்ன?"},
      {"What time is it?", "மணி என்ன?"},
      {"what time is it in london", "லண்டனில் மணி என்ன?"},
      {"What time does the shop open?", "கடை எத்தனை மணிக்கு திறக்கிறது?"},
  });
}

// A length of time after "for" or a form of "last" stands bare: no dative for the "for", no
// object case, மணி நேரம் for hours whatever their number.
TEST_F(NumberTimeMendsTest, ALengthOfTimeStandsBare) {
  ExpectEachTranslated({
      {"The film lasted three hours.", "திரைப்படம் மூன்று மணி நேரம் நீடித்தது."},
      {"the rain lasted for an hour", "மழை ஒரு மணி நேரம் நீடித்தது."},
      {"I slept for eight hours.", "நான் எட்டு மணி நேரம் தூங்கினேன்."},
      {"We waited for twenty minutes.", "நாம் இருபது நிமிடங்கள் காத்திருந்தோம்."},
      {"he stayed for a week", "அவன் ஒரு வாரம் தங்கினான்."},
      {"she lived there for 10 years", "அவள் அங்கே 10 ஆண்டுகள் வாழ்ந்தாள்."},
      // "for" before anything else keeps its ending.
      {"I waited for two buses", "நான் இரண்டு பேருந்துகளுக்குக் காத்திருந்தேன்."},
  });
}

// "every" with a number of units: each of them in turn, the unit in the dative with um.
TEST_F(NumberTimeMendsTest, EveryNumberOfUnitsIsEachInTurn) {
  ExpectEachTranslated({
      {"The bus comes every ten minutes.", "பேருந்து ஒவ்வொரு பத்து நிமிடத்துக்கும் வருகிறது."},
      {"he calls every three hours", "அவன் ஒவ்வொரு மூன்று மணி நேரத்துக்கும் அழைக்கிறான்."},
      {"he comes every day", "அவன் ஒவ்வொரு நாளும் வருகிறான்."},
  });
}

}  // namespace
}  // namespace orunel::testing
