// Measures and counted things through the Translate command with the shipped dictionary: a
// measure stands before what it measures without the genitive (a cup of coffee: ஒரு கோப்பை காபி),
// "a hundred" is நூறு, a unit after a number stays singular and takes no object ending, and an
// adjective after "be" says a thing's state in its own sense (the road is long: நீளமாக).
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using MeasureMendsTest = ShippedSentenceTest;

// The measure goes before the thing measured, as one phrase whose case ending goes on the thing:
// never காபியின் ஒரு கோப்பை ("a cup belonging to coffee"). After a number the measure stays as
// it is (இரண்டு கோப்பை காபி), and "one" before it is ஒரு.
TEST_F(MeasureMendsTest, AMeasureStandsBeforeWhatItMeasures) {
  const ExpectedTamil cases[] = {
      {"He drank a cup of coffee.", "அவன் ஒரு கோப்பை காபியைக் குடித்தான்."},
      {"She drank a glass of milk.", "அவள் ஒரு குவளை பாலைக் குடித்தாள்."},
      {"My mother bought a kilo of sugar.", "என் தாய் ஒரு கிலோ சர்க்கரையை வாங்கினாள்."},
      {"The boy ate a piece of bread.", "பையன் ஒரு துண்டு ரொட்டியைச் சாப்பிட்டான்."},
      {"He carried a sack of rice.", "அவன் ஒரு மூட்டை அரிசியைத் தூக்கினான்."},
      {"She gave me a bowl of soup.", "அவள் எனக்கு ஒரு கிண்ணம் சூப்பைக் கொடுத்தாள்."},
      {"She bought a pair of shoes.", "அவள் ஒரு ஜோடி காலணிகளை வாங்கினாள்."},
      {"He bought two bottles of oil.", "அவன் இரண்டு பாட்டில் எண்ணெயை வாங்கினான்."},
      {"He drank three cups of coffee.", "அவன் மூன்று கோப்பை காபியைக் குடித்தான்."},
      {"He bought one kilo of rice.", "அவன் ஒரு கிலோ அரிசியை வாங்கினான்."},
      {"I need two pieces of paper.", "எனக்கு இரண்டு துண்டு காகிதம் தேவை."},
      {"A cup of tea is on the table.", "ஒரு கோப்பை தேநீர் மேசையில் இருக்கிறது."},
      {"She sat with a cup of tea.", "அவள் ஒரு கோப்பை தேநீருடன் உட்கார்ந்தாள்."},
      {"He wrote on a piece of paper.", "அவன் ஒரு துண்டு காகிதத்தில் எழுதினான்."},
  };
  ExpectEachTranslated(cases);
}

// A number before an adjective or a measure opens the object; the words after it are no second
// object (the dative of a recipient never lands on the thing bought).
TEST_F(MeasureMendsTest, ANumberOpensItsObject) {
  const ExpectedTamil cases[] = {
      {"He bought two big houses.", "அவன் இரண்டு பெரிய வீடுகளை வாங்கினான்."},
      {"I bought three kilos of rice.", "நான் மூன்று கிலோ அரிசியை வாங்கினேன்."},
      {"She gave me two red apples.", "அவள் எனக்கு இரண்டு சிவப்பான ஆப்பிள்களைக் கொடுத்தாள்."},
      {"He has one big house.", "அவனிடம் ஒரு பெரிய வீடு இருக்கிறது."},
  };
  ExpectEachTranslated(cases);
}

// "a hundred" and "one thousand" are நூறு and ஆயிரம் alone; a unit after a number (in words or
// digits) is singular and bare, as subject or object, and a number after a verb of motion or
// waiting is a distance or a length of time, not where to or whom for. Counted days and years keep
// their plural.
TEST_F(MeasureMendsTest, AUnitAfterANumberStaysSingular) {
  const ExpectedTamil cases[] = {
      {"He gave me a hundred rupees.", "அவன் எனக்கு நூறு ரூபாய் கொடுத்தான்."},
      {"She spent a thousand rupees.", "அவள் ஆயிரம் ரூபாய் செலவழித்தாள்."},
      {"He bought a hundred eggs.", "அவன் நூறு முட்டைகளை வாங்கினான்."},
      {"He gave me two hundred rupees.", "அவன் எனக்கு இருநூறு ரூபாய் கொடுத்தான்."},
      {"She paid 75 rupees.", "அவள் 75 ரூபாய் செலுத்தினாள்."},
      {"Two hours have passed.", "இரண்டு மணி நேரம் கடந்திருக்கிறது."},
      {"We walked three miles.", "நாம் மூன்று மைல் நடந்தோம்."},
      {"He walked two kilometres to the school.", "அவன் பள்ளிக்கு இரண்டு கிலோமீட்டர் நடந்தான்."},
      {"I waited two hours.", "நான் இரண்டு மணி நேரம் காத்திருந்தேன்."},
      {"The journey took six hours.", "பயணம் ஆறு மணி நேரம் எடுத்தது."},
      {"He drank two litres of water.", "அவன் இரண்டு லிட்டர் தண்ணீரைக் குடித்தான்."},
      {"She stayed for ten days.", "அவள் பத்து நாட்கள் தங்கினாள்."},
      {"He lived there for five years.", "அவன் அங்கே ஐந்து ஆண்டுகள் வாழ்ந்தான்."},
      {"The rupees are in the box.", "ரூபாய்கள் பெட்டியில் இருக்கின்றன."},
  };
  ExpectEachTranslated(cases);
}

// An adjective after "be" with a thing as subject says the thing's state: long is நீளமாக, not
// the time its adverb says (நீண்ட நேரம், which stays before a verb); loud and enough likewise. A
// word read as a noun after "be" without a determiner takes its adjective sense (the bag is
// light: லேசாக, never விளக்கு), and keeps the noun after one. A line one stands or waits in is a
// queue (வரிசை); a line of text stays வரி.
TEST_F(MeasureMendsTest, APredicateAdjectiveSaysTheThingsState) {
  const ExpectedTamil cases[] = {
      {"The river is long.", "ஆறு நீளமாக இருக்கிறது."},
      {"The sticks are long.", "குச்சிகள் நீளமாக இருக்கின்றன."},
      {"The rope is ten metres long.", "கயிறு பத்து மீட்டர் நீளமாக இருக்கிறது."},
      {"It is a long road.", "அது ஒரு நீண்ட சாலை."},
      {"The radio is loud.", "வானொலி சத்தமாக இருக்கிறது."},
      {"He spoke loud.", "அவன் உரக்கப் பேசினான்."},
      {"The rice was enough.", "அரிசி போதுமானதாக இருந்தது."},
      {"The parcel is light.", "பொட்டலம் லேசாக இருக்கிறது."},
      {"It is a light.", "அது ஒரு விளக்கு."},
      {"The light is bright.", "விளக்கு பிரகாசமாக இருக்கிறது."},
      {"Wait in line.", "வரிசையில் காத்திரு."},
      {"He waited in the line.", "அவன் வரிசையில் காத்திருந்தான்."},
      {"The children stood in a line.", "குழந்தைகள் ஒரு வரிசையில் நின்றார்கள்."},
      {"He wrote the first line.", "அவன் முதல் வரியை எழுதினான்."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
