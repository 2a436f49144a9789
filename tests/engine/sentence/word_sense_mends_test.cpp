// Word senses, adjective predicates and a phrase's case through the Translate command with the
// shipped dictionary: "by" before a place is beside it, a state after "be" is ADJ-ஆக இரு, and a
// preposition's ending goes on its own noun, not on a time phrase after it.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using WordSenseMendsTest = ShippedSentenceTest;

// "by" before a place with its determiner says where (அருகில்); before a bare noun it is the
// means (by bus: பேருந்தில்), and after a passive verb the agent (ஆல்).
TEST_F(WordSenseMendsTest, ByBeforeAPlaceIsBeside) {
  const ExpectedTamil cases[] = {
      {"He sat by the river.", "அவன் ஆற்றின் அருகில் உட்கார்ந்தான்."},
      {"She stood by the door.", "அவள் கதவின் அருகில் நின்றாள்."},
      {"The children played by the old tree.", "குழந்தைகள் பழைய மரத்தின் அருகில் விளையாடினார்கள்."},
      {"She went to Chennai by train.", "அவள் ரயிலில் சென்னைக்குப் போனாள்."},
      {"He sent the money by post.", "அவன் தபாலில் பணத்தை அனுப்பினான்."},
  };
  ExpectEachTranslated(cases);
  // After a passive verb "by" names the agent, whatever it is; before a time it is a deadline.
  for (const char* english : {"The house was damaged by the storm.", "Come back by the evening."}) {
    const std::string tamil = TranslateText(english);
    EXPECT_EQ(tamil.find("அருகில்"), std::string::npos) << english << ": " << tamil;
  }
}

// After a determiner a verb-or-noun word takes its noun sense: a watch is a wristwatch, the park a
// park.
TEST_F(WordSenseMendsTest, AfterADeterminerAWordIsItsNoun) {
  const ExpectedTamil cases[] = {
      {"He bought a watch.", "அவன் ஒரு கைக்கடிகாரத்தை வாங்கினான்."},
      {"My watch is old.", "என் கைக்கடிகாரம் பழையதாக இருக்கிறது."},
      {"We walked in the park.", "நாம் பூங்காவில் நடந்தோம்."},
  };
  ExpectEachTranslated(cases);
}

// An adjective after "be" says the subject's state: ADJ-ஆக இரு, for a thing or a person, with the
// adjective's adverb for a thing where the dictionary has one (நன்றாக, திறந்து).
TEST_F(WordSenseMendsTest, AdjectiveAfterBeIsAState) {
  const ExpectedTamil cases[] = {
      {"The milk is hot.", "பால் சூடாக இருக்கிறது."},
      {"The box was heavy.", "பெட்டி கனமாக இருந்தது."},
      {"The streets are quiet.", "தெருக்கள் அமைதியாக இருக்கின்றன."},
      {"My mother is angry.", "என் தாய் கோபமாக இருக்கிறாள்."},
      {"The children were tired.", "குழந்தைகள் களைப்பாக இருந்தார்கள்."},
      {"The food is good.", "உணவு நன்றாக இருக்கிறது."},
      {"The gate is open.", "வாயில் திறந்திருக்கிறது."},
      {"The train was full.", "ரயில் நிரம்பியிருந்தது."},
      {"The road is narrow.", "சாலை குறுகலாக இருக்கிறது."},
      {"Is the coffee hot?", "காபி சூடாக இருக்கிறதா?"},
  };
  ExpectEachTranslated(cases);
}

// A preposition's ending stays on its own noun: a time phrase after it (every Friday, for two
// weeks) is no noun of its phrase. "for" a length of time with a perfect verb is the time so far
// (-ஆக); with a past verb the length stays bare.
TEST_F(WordSenseMendsTest, APhraseKeepsItsCaseOnItsOwnNoun) {
  const ExpectedTamil cases[] = {
      {"He goes to the temple with his mother every Monday.",
       "அவன் தன் தாயுடன் கோயிலுக்கு ஒவ்வொரு திங்கள்கிழமையும் போகிறான்."},
      {"We eat dinner with our grandfather every Sunday night.",
       "நாம் நம் தாத்தாவுடன் இரவு உணவு ஒவ்வொரு ஞாயிற்றுக்கிழமை இரவும் சாப்பிடுகிறோம்."},
      {"She has lived in this town for ten years.", "அவள் இந்த நகரத்தில் பத்து ஆண்டுகளாக வாழ்ந்திருக்கிறாள்."},
      {"I have been working in the garden for two hours.",
       "நான் தோட்டத்தில் இரண்டு மணி நேரமாக வேலை செய்துகொண்டு இருந்திருக்கிறேன்."},
      {"We stayed in the hotel for three days.", "நாம் விடுதியில் மூன்று நாட்கள் தங்கினோம்."},
      {"He sat in the room for an hour.", "அவன் அறையில் ஒரு மணி நேரம் உட்கார்ந்தான்."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
