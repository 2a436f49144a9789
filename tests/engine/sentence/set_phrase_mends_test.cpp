// Set phrases and phrasal verbs through the Translate command with the shipped dictionary: a
// multi-word entry is matched before word-by-word lookup and stands for one verb (or one word),
// which still takes the tense, person and negation of the clause.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using SetPhraseMendsTest = ShippedSentenceTest;

// Each form of the English verb finds its phrase, so the Tamil verb is inflected as the clause
// asks: past, present, future, continuous and perfect, in every person.
TEST_F(SetPhraseMendsTest, PhrasalVerbKeepsTenseAndPerson) {
  const ExpectedTamil cases[] = {
      {"The meeting took place in May.", "கூட்டம் மே மாதத்தில் நடந்தது."},
      {"The party will take place tomorrow.", "விருந்து நாளை நடக்கும்."},
      {"The meetings take place every week.", "கூட்டங்கள் ஒவ்வொரு வாரமும் நடக்கின்றன."},
      {"He looked after the children.", "அவன் குழந்தைகளைக் கவனித்துக்கொண்டான்."},
      {"I will look after the dog.", "நான் நாயைக் கவனித்துக்கொள்வேன்."},
      {"He has given up.", "அவன் கைவிட்டிருக்கிறான்."},
      {"We found out the truth.", "நாம் உண்மையைக் கண்டுபிடித்தோம்."},
      {"He puts on his shoes.", "அவன் தன் காலணிகளை அணிகிறான்."},
      {"I am looking for my keys.", "நான் என் சாவிகளைத் தேடிக்கொண்டு இருக்கிறேன்."},
      {"We ran out of sugar.", "நாம் சர்க்கரையைத் தீர்த்துவிட்டோம்."},
      {"We gave back the books.", "நாம் புத்தகங்களைத் திருப்பிக் கொடுத்தோம்."},
      {"The children went out.", "குழந்தைகள் வெளியே போனார்கள்."},
      {"My dream came true.", "என் கனவு நிறைவேறியது."},
      {"He turned on the fan.", "அவன் மின்விசிறியைப் போட்டான்."},
      {"She took part in the race.", "அவள் பந்தயத்தில் பங்கு கொண்டாள்."},
      {"I take a bath every day.", "நான் ஒவ்வொரு நாளும் குளிக்கிறேன்."},
      {"He took a photo.", "அவன் புகைப்படம் எடுத்தான்."},
      {"He made a mistake.", "அவன் தவறு செய்தான்."},
      {"The car broke down.", "கார் பழுதானது."},
      {"The house burned down.", "வீடு எரிந்து போனது."},
      {"The baby fell asleep.", "குழந்தை தூங்கிவிட்டது."},
      {"She fell ill.", "அவள் நோய்வாய்ப்பட்டாள்."},
      {"She got angry.", "அவள் கோபப்பட்டாள்."},
      {"We got lost.", "நாம் வழி தவறினோம்."},
      {"I got to know him.", "நான் அவனைத் தெரிந்துகொண்டேன்."},
      {"She pointed out the mistake.", "அவள் தவற்றைச் சுட்டிக்காட்டினாள்."},
      {"The dog ran after the cat.", "நாய் பூனையைத் துரத்தியது."},
      {"We had fun.", "நாம் மகிழ்ச்சியாக இருந்தோம்."},
      {"We shook hands.", "நாம் கை குலுக்கினோம்."},
      {"He lost weight.", "அவன் எடையைக் குறைத்தான்."},
      {"The house caught fire.", "வீடு தீப்பிடித்தது."},
      {"The children are growing up.", "குழந்தைகள் வளர்ந்துகொண்டு இருக்கிறார்கள்."},
  };
  ExpectEachTranslated(cases);
}

// Negation, questions, commands and modals work on the phrase's verb as on any verb.
TEST_F(SetPhraseMendsTest, PhrasalVerbTakesNegationAndMood) {
  const ExpectedTamil cases[] = {
      {"We did not look after the garden.", "நாம் தோட்டத்தைக் கவனித்துக்கொள்ளவில்லை."},
      {"He will not look after the dog.", "அவன் நாயைக் கவனித்துக்கொள்ளமாட்டான்."},
      {"She did not give up.", "அவள் கைவிடவில்லை."},
      {"He did not show up.", "அவன் வந்து சேரவில்லை."},
      {"I did not take part in the game.", "நான் விளையாட்டில் பங்கு கொள்ளவில்லை."},
      {"Did you find out the truth?", "நீ உண்மையைக் கண்டுபிடித்தாயா?"},
      {"Will you look after my cat?", "நீ என் பூனையைக் கவனித்துக்கொள்வாயா?"},
      {"I cannot put up with this noise.", "என்னால் இந்தச் சத்தத்தைப் பொறுத்துக்கொள்ளமுடியாது."},
      {"Go away.", "போய்விடு."},
      {"Turn on the light.", "விளக்கைப் போடு."},
      {"Put away your toys.", "உன் பொம்மைகளை எடுத்து வை."},
      {"Fill in the form.", "படிவத்தை நிரப்பு."},
      {"Calm down.", "அமைதியாகு."},
      {"Throw away the paper.", "காகிதத்தைத் தூக்கி எறி."},
      {"Be sure to call me.", "கண்டிப்பாக என்னை அழை."},
      {"He is sure to come.", "அவன் கண்டிப்பாக வருவான்."},
  };
  ExpectEachTranslated(cases);
}

// A verb whose English preposition is a Tamil case keeps a preposition that gives that case
// (with -> -உடன், to/for -> dative), and one whose object is plain takes the accusative.
TEST_F(SetPhraseMendsTest, PrepositionalVerbGivesItsCase) {
  const ExpectedTamil cases[] = {
      {"I get along with my sister.", "நான் என் சகோதரியுடன் ஒத்துப்போகிறேன்."},
      {"She gets along with everyone.", "அவள் அனைவருடனும் ஒத்துப்போகிறாள்."},
      {"I talked to the teacher.", "நான் ஆசிரியரிடம் பேசினேன்."},
      {"I paid for the food.", "நான் உணவுக்குப் பணம் செலுத்தினேன்."},
      {"He applied for the job.", "அவன் வேலைக்கு விண்ணப்பித்தான்."},
      {"She replied to my letter.", "அவள் என் கடிதத்துக்குப் பதில் சொன்னாள்."},
      {"We talked about the film.", "நாம் திரைப்படத்தைப் பற்றிப் பேசினோம்."},
      {"It depends on the weather.", "அது வானிலையைச் சார்ந்திருக்கிறது."},
      {"He looks like his father.", "அவன் தன் தந்தையைப் போல் இருக்கிறான்."},
      {"We were waiting for the bus.", "நாம் பேருந்துக்குக் காத்திருந்துகொண்டு இருந்தோம்."},
  };
  ExpectEachTranslated(cases);
}

// Set phrases that stand for one adverb or noun; a phrase never swallows the start of another
// ("laughed at" + "at first", "go to" + "bed"), and running out of a place is still running.
TEST_F(SetPhraseMendsTest, SetPhraseIsOneWord) {
  const ExpectedTamil cases[] = {
      {"We met by chance.", "நாம் தற்செயலாகச் சந்தித்தோம்."},
      {"At last he came.", "கடைசியாக அவன் வந்தான்."},
      {"He walked for a while.", "அவன் சிறிது நேரம் நடந்தான்."},
      {"Good morning.", "காலை வணக்கம்."},
      {"We will come the day after tomorrow.", "நாம் நாளை மறுநாள் வருவோம்."},
      {"He is waiting at the bus station.", "அவன் பேருந்து நிலையத்தில் காத்திருந்துகொண்டு இருக்கிறான்."},
      {"My best friend lives in Chennai.", "என் சிறந்த நண்பர் சென்னையில் வாழ்கிறார்."},
      {"He laughed at first.", "அவன் முதலில் சிரித்தான்."},
      {"Go to bed.", "படுக்கைக்குப் போ."},
      {"The children ran out of the class.", "குழந்தைகள் வகுப்பிலிருந்து ஓடினார்கள்."},
      {"He ran out of his house.", "அவன் தன் வீட்டிலிருந்து ஓடினான்."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
