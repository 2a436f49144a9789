// Existential "there is/are", questions that ask what or which a thing is, and questions whose
// question word is the subject, through the Translate command with the shipped dictionary.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using QuestionMendsTest = ShippedSentenceTest;

// "There is" names no place: the place or time goes first, then the thing as the subject of இரு,
// which agrees with it and says இல்லை for "no", "nothing" and "nobody".
TEST_F(QuestionMendsTest, ThereIsSaysThatAThingIsSomewhere) {
  ExpectEachTranslated({
      {"There is no water in the bottle.", "பாட்டிலில் தண்ணீர் இல்லை."},
      {"There are five boys in the room.", "அறையில் ஐந்து பையன்கள் இருக்கிறார்கள்."},
      {"There is a post office near the school.", "பள்ளிக்கு அருகில் ஒரு அஞ்சல் அலுவலகம் இருக்கிறது."},
      {"There are two banks near the market.", "சந்தைக்கு அருகில் இரண்டு வங்கிகள் இருக்கின்றன."},
      {"There was a man at the gate.", "வாயிலில் ஒரு மனிதன் இருந்தான்."},
      {"There were three girls in the garden.", "தோட்டத்தில் மூன்று பெண்கள் இருந்தார்கள்."},
      {"There was a big crowd at the temple.", "கோயிலில் ஒரு பெரிய கூட்டம் இருந்தது."},
      {"There is nothing in the box.", "பெட்டியில் எதுவும் இல்லை."},
      {"There is nobody at home.", "வீட்டில் யாரும் இல்லை."},
      {"There is no one in the shop.", "கடையில் யாரும் இல்லை."},
      {"There will be a meeting tomorrow.", "நாளை ஒரு கூட்டம் இருக்கும்."},
      {"There is a problem.", "ஒரு பிரச்சனை இருக்கிறது."},
  });
}

TEST_F(QuestionMendsTest, IsThereAsksWhetherAThingIsSomewhere) {
  ExpectEachTranslated({
      {"Is there a doctor here?", "இங்கே ஒரு மருத்துவர் இருக்கிறாரா?"},
      {"Is there a bus to Madurai?", "மதுரைக்கு ஒரு பேருந்து இருக்கிறதா?"},
      {"Are there any buses today?", "இன்று பேருந்துகள் இருக்கின்றனவா?"},
      {"Was there a problem?", "ஒரு பிரச்சனை இருந்ததா?"},
      // How many: the predicate states, the sentence asks.
      {"How many books are there on the shelf?", "அலமாரியில் எத்தனை புத்தகங்கள் இருக்கின்றன?"},
      {"How many girls were there at the party?", "விருந்தில் எத்தனை பெண்கள் இருந்தார்கள்?"},
  });
}

// Where "there" is a place it stays அங்கே; one person named without gender is there, or had,
// as இருக்கிறார்.
TEST_F(QuestionMendsTest, ThereAsAPlaceAndAPersonThatIsThere) {
  ExpectEachTranslated({
      {"Put it there.", "அதனை அங்கே வை."},
      {"He lives there.", "அவன் அங்கே வாழ்கிறான்."},
      {"Is he there?", "அவன் அங்கே இருக்கிறானா?"},
      {"Go there.", "அங்கே போ."},
      {"I have a friend.", "எனக்கு ஒரு நண்பர் இருக்கிறார்."},
      {"Do you have a doctor?", "உனக்கு ஒரு மருத்துவர் இருக்கிறாரா?"},
  });
}

// "What/which/who is X?": X first, the question word last; a question with a verb of its own
// keeps its order.
TEST_F(QuestionMendsTest, TheQuestionWordOfBeComesLast) {
  ExpectEachTranslated({
      {"What is his name?", "அவனுடைய பெயர் என்ன?"},
      {"What is the name of this village?", "இந்தக் கிராமத்தின் பெயர் என்ன?"},
      {"What was his answer?", "அவனுடைய பதில் என்ன?"},
      {"What is in the box?", "பெட்டியில் என்ன?"},
      {"What are these?", "இவை என்ன?"},
      {"What is that?", "அது என்ன?"},
      {"Which is your bag?", "உன் பை எது?"},
      {"Which is the way to the station?", "நிலையத்துக்கு வழி எது?"},
      {"Who were those people?", "அந்த மக்கள் யார்?"},
      {"What is he doing?", "அவன் என்ன செய்துகொண்டு இருக்கிறான்?"},
      {"What did you buy?", "நீ என்ன வாங்கினாய்?"},
  });
}

// A time adverb of the question stands before its question word, as Tamil says it.
TEST_F(QuestionMendsTest, ATimeAdverbGoesBeforeTheQuestionWord) {
  ExpectEachTranslated({
      {"Where is Vijay now?", "விஜய் இப்போது எங்கே இருக்கிறான்?"},
      {"Where do you live now?", "நீ இப்போது எங்கே வாழ்கிறாய்?"},
      {"Where is he today?", "அவன் இன்று எங்கே இருக்கிறான்?"},
      {"Where is the station?", "நிலையம் எங்கே இருக்கிறது?"},
  });
}

// A question whose question word is the subject needs no auxiliary and is still asked; the verb's
// object keeps its case (a pronoun its object stem), and the subject of a question with an
// auxiliary stays as it is.
TEST_F(QuestionMendsTest, AQuestionWordAsSubjectIsAskedAndTheObjectKeepsItsCase) {
  ExpectEachTranslated({
      {"Who came?", "வந்தது யார்?"},
      {"Who broke the window?", "ஜன்னலை உடைத்தது யார்?"},
      {"Who opened the door?", "கதவைத் திறந்தது யார்?"},
      {"Who called you?", "உன்னை அழைத்தது யார்?"},
      {"Who saw me?", "என்னைப் பார்த்தது யார்?"},
      {"Who helped us?", "நமக்கு உதவியது யார்?"},
      {"Who gave me this?", "எனக்கு இதனைக் கொடுத்தது யார்?"},
      {"Whose dog bit him?", "அவனைக் கடித்தது யாருடைய நாய்?"},
      {"Which boy won the prize?", "எந்தப் பையன் பரிசை வென்றான்?"},
      {"Which book is on the table?", "எந்தப் புத்தகம் மேசையில் இருக்கிறது?"},
      {"Where do you live?", "நீ எங்கே வாழ்கிறாய்?"},
  });
}

}  // namespace
}  // namespace orunel::testing
