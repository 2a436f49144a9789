// Words and rows of the shipped dictionary that everyday sentences need: verbs and names that used
// to stop a sentence, nationality words that name the person, and plurals the suffix rule cannot
// build from the singular.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using VocabularyMendsTest = ShippedSentenceTest;

TEST_F(VocabularyMendsTest, EverydayWordsNoLongerStopTheSentence) {
  const ExpectedTamil cases[] = {
      {"the sun rises in the east.", "சூரியன் கிழக்கில் உதிக்கிறது."},
      {"where is the nearest hospital?", "அருகிலுள்ள மருத்துவமனை எங்கே இருக்கிறது?"},
      // "was born" is the verb "be born" in the past, not a passive of "bear".
      {"she was born in a village.", "அவள் ஒரு கிராமத்தில் பிறந்தாள்."},
      {"i was born in chennai.", "நான் சென்னையில் பிறந்தேன்."},
      {"lata gave a book to ram.", "லதா ராமுக்கு ஒரு புத்தகத்தைக் கொடுத்தாள்."},
      {"sri lanka is an island.", "இலங்கை ஒரு தீவு."},
      {"the plane landed safely.", "விமானம் பாதுகாப்பாகத் தரையிறங்கியது."},
      // "last" as a verb; the adjective stays the default before a noun.
      {"the last bus left.", "கடைசி பேருந்து விட்டுச் சென்றது."},
      {"she ironed the shirt.", "அவள் சட்டையை இஸ்திரி செய்தாள்."},
      {"the farmer ploughed the field.", "விவசாயி வயலை உழுதார்."},
      {"the wolves howled.", "ஓநாய்கள் ஊளையிட்டன."},
      {"the sheep are grazing.", "செம்மறி ஆடு மேய்ந்துகொண்டு இருக்கிறது."},
      {"he lied to me.", "அவன் எனக்குப் பொய் சொன்னான்."},
      {"she fainted.", "அவள் மயங்கினாள்."},
      {"he vomited.", "அவன் வாந்தி எடுத்தான்."},
      {"the lecture was boring.", "விரிவுரை சலிப்பாக இருந்தது."},
  };
  ExpectEachTranslated(cases);
}

TEST_F(VocabularyMendsTest, ANationalityAfterTheCopulaIsThePersonAndBeforeANounTheAdjective) {
  const ExpectedTamil cases[] = {
      {"he is indian.", "அவன் இந்தியர்."},
      {"she is american.", "அவள் அமெரிக்கர்."},
      {"my friend is british.", "என் நண்பர் பிரிட்டிஷ்காரர்."},
      {"she is sri lankan.", "அவள் இலங்கையர்."},
      {"he is an indian.", "அவன் ஒரு இந்தியர்."},
      {"the indians won the match.", "இந்தியர்கள் போட்டியை வென்றார்கள்."},
      {"i like indian food.", "எனக்கு இந்திய உணவு பிடிக்கும்."},
      {"he is an american doctor.", "அவன் ஒரு அமெரிக்க மருத்துவர்."},
  };
  ExpectEachTranslated(cases);
}

TEST_F(VocabularyMendsTest, IrregularPluralsTakeTheirOwnStemAndTheVerbAgrees) {
  const ExpectedTamil cases[] = {
      {"i have two brothers.", "எனக்கு இரண்டு சகோதரர்கள் இருக்கிறார்கள்."},
      {"my brothers live in chennai.", "என் சகோதரர்கள் சென்னையில் வாழ்கிறார்கள்."},
      {"the men are working.", "மனிதர்கள் வேலை செய்துகொண்டு இருக்கிறார்கள்."},
      {"the kings ruled the land.", "அரசர்கள் நிலத்தை ஆண்டார்கள்."},
      {"i brushed my teeth.", "நான் என் பற்களைத் துலக்கினேன்."},
      {"the thieves ran away.", "திருடர்கள் ஓடிப் போனார்கள்."},
      {"the princes went to the forest.", "இளவரசர்கள் காட்டுக்குப் போனார்கள்."},
      // The singular keeps its own form.
      {"the man is here.", "மனிதன் இங்கே இருக்கிறான்."},
  };
  ExpectEachTranslated(cases);
}

// Names of people with their gender, and place names of two words read as one place.
TEST_F(VocabularyMendsTest, NamesAndTwoWordPlacesAreKnown) {
  const ExpectedTamil cases[] = {
      {"krishna gave nisha a pen.", "கிருஷ்ணா நிஷாவுக்கு ஒரு பேனாவைக் கொடுத்தான்."},
      {"swati is reading.", "ஸ்வாதி படித்துக்கொண்டு இருக்கிறாள்."},
      {"she lives in tamil nadu.", "அவள் தமிழ்நாட்டில் வாழ்கிறாள்."},
      {"he went to new delhi.", "அவன் புது தில்லிக்குப் போனான்."},
      {"my uncle lives in new york.", "என் மாமா நியூயார்க்கில் வாழ்கிறான்."},
  };
  ExpectEachTranslated(cases);
}

// A party in everyday talk is a celebration; the political party stays a further sense.
TEST_F(VocabularyMendsTest, APartyIsACelebrationByDefault) {
  ExpectTranslatedWithoutAsking("i enjoyed the party.", "நான் விருந்தை அனுபவித்தேன். ");
}

// An old person is not an old thing: "old man" and "old woman" name the person.
TEST_F(VocabularyMendsTest, AnOldPersonIsNamedAsAPerson) {
  const ExpectedTamil cases[] = {
      {"the old man fell on the road.", "முதியவர் சாலையில் விழுந்தார்."},
      {"an old woman lives here.", "ஒரு மூதாட்டி இங்கே வாழ்கிறாள்."},
      {"the old men are sitting.", "முதியவர்கள் உட்கார்ந்துகொண்டு இருக்கிறார்கள்."},
      // Only the whole word: "old manager" keeps the adjective.
      {"the old manager left.", "பழைய மேலாளர் விட்டுச் சென்றார்."},
  };
  ExpectEachTranslated(cases);
}

// A person noun written with the respectful -ar ending takes the respectful verb and adjective
// endings, not the masculine -an ones.
TEST_F(VocabularyMendsTest, PersonNounsAgreeWithTheirEnding) {
  const ExpectedTamil cases[] = {
      {"the actor won an award.", "நடிகர் ஒரு விருதை வென்றார்."},
      {"the postman brought a letter.", "தபால்காரர் ஒரு கடிதத்தைக் கொண்டு வந்தார்."},
      {"the policeman caught the thief.", "காவலர் திருடனைப் பிடித்தார்."},
      {"my husband is tired.", "என் கணவர் களைப்பாக இருக்கிறார்."},
      // And one written with the masculine -an ending takes the masculine ones.
      {"the thief ran away.", "திருடன் ஓடிப் போனான்."},
      {"the servant cleaned the room.", "வேலைக்காரன் அறையைச் சுத்தம் செய்தான்."},
      // A baby takes the neuter endings, as Tamil speaks of one, in the singular and the plural.
      {"the baby crawled.", "குழந்தை தவழ்ந்தது."},
      {"the babies are sleeping.", "குழந்தைகள் தூங்கிக்கொண்டு இருக்கின்றன."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
