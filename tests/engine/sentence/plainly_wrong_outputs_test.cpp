// Everyday sentences whose Tamil was once plainly wrong, through the Translate command with the
// shipped dictionary: each with the Tamil a fluent reader writes.
#include <string>
#include <vector>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using PlainlyWrongOutputsTest = ShippedSentenceTest;

// "will" is the future in every person; only "may" asks for the permissive.
TEST_F(PlainlyWrongOutputsTest, WillIsTheFutureAndMayThePermissive) {
  ExpectEachTranslated({
      {"I will read a book.", "நான் ஒரு புத்தகத்தைப் படிப்பேன்."},
      {"I will go.", "நான் போவேன்."},
      {"he will go", "அவன் போவான்."},
      {"i will not go", "நான் போகமாட்டேன்."},
      {"i may go", "நான் போகலாம்."},
      {"he may go", "அவன் போகலாம்."},
      {"he may be coming", "அவன் வந்துகொண்டு இருக்கலாம்."},
      {"let us go", "நாம் போகலாம்."},
  });
}

// An object pronoun keeps its object case when a time or place adverb stands before the verb.
TEST_F(PlainlyWrongOutputsTest, AnObjectPronounBeforeAnAdverbKeepsItsCase) {
  ExpectEachTranslated({
      {"We will meet you today.", "நாங்கள் உன்னை இன்று சந்திப்போம்."},
      {"they saw him yesterday", "அவை அவனை நேற்றுப் பார்த்தன."},
      {"she called me today", "அவள் என்னை இன்று அழைத்தாள்."},
      {"did you see him yesterday", "நீ அவனை நேற்றுப் பார்த்தாயா?"},
      {"are you there", "நீ அங்கே இருக்கிறாயா?"},
      {"were they there", "அவை அங்கே இருந்தனவா?"},
      {"it is late", "அது தாமதமாக இருக்கிறது."},
  });
}

// No stop is doubled after a word ending in u after a nasal cluster.
TEST_F(PlainlyWrongOutputsTest, NoDoubledStopAfterANasalClusterU) {
  ExpectEachTranslated({
      {"he went today", "அவன் இன்று போனான்."},
      {"he came today", "அவன் இன்று வந்தான்."},
      {"she sings beautifully", "அவள் அழகாகப் பாடுகிறாள்."},
  });
}

// The continuous of a verb whose participle ends in a dead y doubles the k of கொண்டு.
TEST_F(PlainlyWrongOutputsTest, TheContinuousAfterADeadYDoublesK) {
  ExpectEachTranslated({
      {"i am going", "நான் போய்க்கொண்டு இருக்கிறேன்."},
      {"he was going", "அவன் போய்க்கொண்டு இருந்தான்."},
      {"he is eating", "அவன் சாப்பிட்டுக்கொண்டு இருக்கிறான்."},
      {"they are coming", "அவை வந்துகொண்டு இருக்கின்றன."},
  });
}

// "have to" is obligation, "used to" a past habit, "could not" the inability of the past; "have"
// alone still possesses.
TEST_F(PlainlyWrongOutputsTest, HaveToUsedToAndCouldNot) {
  ExpectEachTranslated({
      {"I have to go.", "நான் போகவேண்டும்."},
      {"she has to work", "அவள் வேலை செய்யவேண்டும்."},
      {"i have two books", "என்னிடம் இரண்டு புத்தகங்கள் இருக்கின்றன."},
      {"we used to play football", "நாம் கால்பந்தை விளையாடுவோம்."},
      {"She could not walk.", "அவளால் நடக்கமுடியவில்லை."},
      {"he could not come", "அவனால் வரமுடியவில்லை."},
      {"could not you come", "உன்னால் வரமுடியவில்லையா?"},
      {"can you swim", "உன்னால் நீந்தமுடியுமா?"},
  });
}

// Time expressions are bare adverbials: no implied "to", no object case.
TEST_F(PlainlyWrongOutputsTest, TimeExpressionsStayBare) {
  ExpectEachTranslated({
      {"He will come next week.", "அவன் அடுத்த வாரம் வருவான்."},
      {"We met last week.", "நாம் கடந்த வாரம் சந்தித்தோம்."},
      {"I walk every day.", "நான் ஒவ்வொரு நாளும் நடக்கிறேன்."},
      {"she came last night", "அவள் நேற்று இரவு வந்தாள்."},
      {"he goes to school every day", "அவன் பள்ளிக்கு ஒவ்வொரு நாளும் போகிறான்."},
  });
}

// "'s" after a pronoun or question word is "is", "'d" is "would", a typographic apostrophe is an
// apostrophe, and a quotation mark is punctuation, never part of a word.
TEST_F(PlainlyWrongOutputsTest, ContractionsAndQuotationMarks) {
  ExpectEachTranslated({
      {"Where's the station?", "நிலையம் எங்கே இருக்கிறது?"},
      {"It's late.", "அது தாமதமாக இருக்கிறது."},
      {"He's a doctor.", "அவன் ஒரு மருத்துவர்."},
      {"what's this", "இது என்ன?"},
      {"I'd like tea.", "எனக்குத் தேநீர் வேண்டும்."},
      {"she\x92s a doctor", "அவள் ஒரு மருத்துவர்."},
      {"my father's car is new", "என் தந்தையின் கார் புதியதாக இருக்கிறது."},
      {"he said \"yes\"", "அவன் \"ஆம்\" என்று சொன்னான்."},
      {"\"i am happy\" she said", "\"நான் மகிழ்ச்சியாக இருக்கிறேன்\" என்று அவள் சொன்னாள்."},
      {"he came \"today", "அவன் இன்று வந்தான்."},
  });
}

// A preposition with no object is the adverb, without a dangling case ending; with its object it
// still takes the ending. No stop doubles after a place adverb in ee.
TEST_F(PlainlyWrongOutputsTest, APrepositionWithoutObjectIsTheAdverb) {
  ExpectEachTranslated({
      {"The boys ran inside.", "பையன்கள் உள்ளே ஓடினார்கள்."},
      {"Everyone went outside.", "அனைவரும் வெளியே போனார்கள்."},
      {"he stood outside", "அவன் வெளியே நின்றான்."},
      {"come inside", "உள்ளே வா."},
      {"he went outside the house", "அவன் வீட்டுக்கு வெளியே போனான்."},
      {"the cat is inside the box", "பூனை பெட்டிக்குள்ளே இருக்கிறது."},
      {"he went there", "அவன் அங்கே போனான்."},
      {"sing slowly", "மெதுவாகப் பாடு."},
  });
}

// Age takes வயது, not the "old" of things (பழைய), and in the present the dative.
TEST_F(PlainlyWrongOutputsTest, AgeTakesVayatu) {
  ExpectEachTranslated({
      {"The girl is five years old.", "பெண்ணுக்கு ஐந்து வயது."},
      {"he is ten years old", "அவனுக்குப் பத்து வயது."},
      {"how old are you", "உனக்கு என்ன வயது?"},
  });
}

// A statement that opens with "when" and a clause is a time clause with போது; a question keeps
// எப்போது.
TEST_F(PlainlyWrongOutputsTest, AnOpeningWhenClauseTakesPootu) {
  ExpectEachTranslated({
      {"When she saw me, she smiled.", "அவள் என்னைப் பார்த்தபோது அவள் புன்னகை செய்தாள்."},
      {"when he comes, we will eat", "அவன் வரும்போது நாம் சாப்பிடுவோம்."},
      {"when i was a boy, i lived here", "நான் ஒரு பையனாக இருந்தபோது நான் இங்கே வாழ்ந்தேன்."},
      {"when did you come", "நீ எப்போது வந்தாய்?"},
  });
}

// The past of things for போ and சொல் is written போயின, சொல்லின; other verbs keep their form.
TEST_F(PlainlyWrongOutputsTest, ThePastOfThingsForPooAndCol) {
  ExpectEachTranslated({
      {"they went", "அவை போயின."},
      {"the dogs went home", "நாய்கள் வீட்டுக்குப் போயின."},
      {"they said", "அவை சொல்லின."},
      {"they came", "அவை வந்தன."},
  });
}

// The object before "but", "because", "so" or "or" keeps its accusative: the word opens the next
// clause, it does not start a second object (was தேநீருக்கு, அரிசிக்குச்).
TEST_F(PlainlyWrongOutputsTest, AnObjectBeforeAClauseConnectorKeepsItsCase) {
  ExpectEachTranslated({
      {"I drink tea but my wife drinks coffee.", "நான் தேநீரைக் குடிக்கிறேன் ஆனால் என் மனைவி காபியைக் குடிக்கிறாள்."},
      {"We ate rice but they ate bread.", "நாம் அரிசியைச் சாப்பிட்டோம் ஆனால் அவை ரொட்டியைச் சாப்பிட்டன."},
      {"I drink tea because it is good.", "அது நன்றாக இருப்பதால் நான் தேநீரைக் குடிக்கிறேன்."},
      {"I buy tea so I drink it.", "நான் தேநீரை வாங்குகிறேன் அதனால் நான் அதனைக் குடிக்கிறேன்."},
  });
}

// A clause whose verbs no rule reads keeps one verb in the tense its English form shows and reads
// the others as things: never a chain of -கொண்டே forms ending in a cause (-ததால்) the English does
// not have; an action with no tense at all is named by its verbal noun, and a verb before another
// is the first of two actions in turn (பிடித்துத் திறக்க). (The golden list holds
// the Tamil each gets.)
TEST_F(PlainlyWrongOutputsTest, AnUnreadVerbGroupKeepsOneFiniteVerb) {
  for (const char* english :
       {"the first drop fell on my hand.", "her smile made my day.", "a loud shout woke the children.",
        "the long walk tired the children.", "indian cooking.", "a long meeting.",
        "she used a chair to hold the door open.", "we tried to keep the room clean."}) {
    const std::string tamil = TranslateText(english);
    EXPECT_EQ(tamil.find("கொண்டே"), std::string::npos) << english << ": " << tamil;
    EXPECT_EQ(tamil.find("தால்"), std::string::npos) << english << ": " << tamil;
  }
}

}  // namespace
}  // namespace orunel::testing
