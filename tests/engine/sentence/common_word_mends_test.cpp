// Words of the common English word list that the dictionary lacked, through the Translate command
// with the shipped dictionary: nouns with their plurals, adjectives, adverbs and verbs in their
// tenses.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using CommonWordMendsTest = ShippedSentenceTest;

TEST_F(CommonWordMendsTest, NounsAdjectivesAndAdverbs) {
  const ExpectedTamil cases[] = {
      {"The tourists visited the temple.", "சுற்றுலாப் பயணிகள் கோயிலைப் பார்வையிட்டார்கள்."},
      {"The researchers wrote a report.", "ஆராய்ச்சியாளர்கள் ஒரு அறிக்கையை எழுதினார்கள்."},
      {"The volunteers cleaned the park.", "தன்னார்வலர்கள் பூங்காவைச் சுத்தம் செய்தார்கள்."},
      {"The speakers arrived.", "பேச்சாளர்கள் வந்து சேர்ந்தார்கள்."},
      {"The guitar is on the table.", "கிட்டார் மேசையில் இருக்கிறது."},
      {"The aircraft landed.", "விமானம் தரையிறங்கியது."},
      {"It was an extraordinary day.", "அது ஒரு அசாதாரணமான நாளாக இருந்தது."},
      {"He is a keen student.", "அவன் ஒரு ஆர்வமுள்ள மாணவர்."},
      {"Hello.", "வணக்கம்."},
  };
  ExpectEachTranslated(cases);
}

TEST_F(CommonWordMendsTest, VerbsInTheirTenses) {
  const ExpectedTamil cases[] = {
      {"The rain affected the crops.", "மழை பயிர்களைப் பாதித்தது."},
      {"The weather affects my mood.", "வானிலை என் மனநிலையைப் பாதிக்கிறது."},
      {"This job requires patience.", "இந்த வேலை பொறுமையை எதிர்பார்க்கிறது."},
      {"He submitted the form.", "அவன் படிவத்தைச் சமர்ப்பித்தான்."},
      {"She edited the book.", "அவள் புத்தகத்தைத் திருத்தினாள்."},
      {"He updated the database.", "அவன் தரவுத்தளத்தைப் புதுப்பித்தான்."},
      {"He will withdraw the money.", "அவன் பணத்தைத் திரும்பப் பெறுவான்."},
      {"We acquired a new house.", "நாம் ஒரு புதிய வீட்டைப் பெற்றோம்."},
      {"He registered his name.", "அவன் தன் பெயரைப் பதிவு செய்தான்."},
      {"She quoted the poet.", "அவள் கவிஞரை மேற்கோள் காட்டினாள்."},
      {"The species survived.", "இனம் உயிர் பிழைத்தது."},
  };
  ExpectEachTranslated(cases);
}

// Common verbs whose headword is a noun or an adjective first: the headword keeps that sense; the
// verb's own forms (past, participle, and the third person where no plural shares it) are verbs.
TEST_F(CommonWordMendsTest, VerbFormsOfNounAndAdjectiveHeadwords) {
  const ExpectedTamil cases[] = {
      {"She presented the report.", "அவள் அறிக்கையை வழங்கினாள்."},
      {"The manager handled the problem.", "மேலாளர் பிரச்சனையைக் கையாண்டார்."},
      {"The teacher completed the work.", "ஆசிரியர் வேலையை முடித்தார்."},
      {"She completes the work.", "அவள் வேலையை முடிக்கிறாள்."},
      {"He directed the film.", "அவன் திரைப்படத்தை இயக்கினான்."},
      {"She emptied the bottle.", "அவள் பாட்டிலைக் காலி செய்தாள்."},
      {"He tapped the door.", "அவன் கதவைத் தட்டினான்."},
      {"The storm struck the village.", "புயல் கிராமத்தைத் தாக்கியது."},
      {"She pounded the rice.", "அவள் அரிசியை இடித்தாள்."},
      {"He secured the door.", "அவன் கதவைப் பாதுகாத்தான்."},
      {"The metal contracted.", "உலோகம் சுருங்கியது."},
      {"She is bearing the pain.", "அவள் வலியைத் தாங்கிக்கொண்டு இருக்கிறாள்."},
      {"The present is on the table.", "பரிசு மேசையில் இருக்கிறது."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
