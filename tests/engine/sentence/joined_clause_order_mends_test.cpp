// Clauses joined by a connector through the Translate command with the shipped dictionary: each
// clause stays whole and in its place, a concession goes first with its verb in the -ஆலும் form,
// two adjective predicates of one subject each get a predicate of their own, and the object of a
// clause before a connector takes no ending meant for a second object.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using JoinedClauseOrderMendsTest = ShippedSentenceTest;

// An adverb after the connector opens the next clause when its subject follows ("and now he
// ..."): the connector still joins two clauses.
TEST_F(JoinedClauseOrderMendsTest, AnAdverbAfterTheConnectorOpensTheNextClause) {
  const ExpectedTamil cases[] = {
      {"He lost his job and now he is looking for work.",
       "அவன் தன் வேலையை இழந்தான் இப்போது அவன் வேலையைத் தேடிக்கொண்டு இருக்கிறான்."},
      // "another one" is one word, வேறொன்று (was இன்னொரு ஒன்றை).
      {"I broke my cup and now I am looking for another one.",
       "நான் என் கோப்பையை உடைத்தேன் இப்போது நான் வேறொன்றைத் தேடிக்கொண்டு இருக்கிறேன்."},
      {"I lost my pen and now I need another one.", "நான் என் பேனாவை இழந்தேன் இப்போது எனக்கு வேறொன்று தேவை."},
      {"He went home and now he is sleeping.", "அவன் வீட்டுக்குப் போனான் இப்போது அவன் தூங்கிக்கொண்டு இருக்கிறான்."},
      {"She cooked dinner but now she is tired.",
       "அவள் இரவு உணவைச் சமைத்தாள் ஆனால் இப்போது அவள் களைப்பாக இருக்கிறாள்."},
      // "then" and "so" are connectors of their own.
      {"We ate lunch and then we went home.", "நாம் மதிய உணவைச் சாப்பிட்டோம் பிறகு நாம் வீட்டுக்குப் போனோம்."},
      {"It rained and so we stayed at home.", "மழை பெய்தது எனவே நாம் வீட்டில் தங்கினோம்."},
  };
  ExpectEachTranslated(cases);
}

TEST_F(JoinedClauseOrderMendsTest, AConcessionStandsFirstWithItsVerbInTheAalumForm) {
  const ExpectedTamil cases[] = {
      {"Though he was tired, he finished the work.", "அவன் களைப்பாக இருந்தாலும் அவன் வேலையை முடித்தான்."},
      {"He finished the work although he was tired.", "அவன் களைப்பாக இருந்தாலும் அவன் வேலையை முடித்தான்."},
      {"Although it was raining, we played cricket.", "மழை பெய்துகொண்டு இருந்தாலும் நாம் கிரிக்கெட்டை விளையாடினோம்."},
      {"She went to school even though she was ill.", "அவள் நோயுற்றவளாக இருந்தாலும் அவள் பள்ளிக்குப் போனாள்."},
      // "even if" keeps its கூட.
      {"Even if it rains, we will go.", "மழை பெய்தாலும் கூட நாம் போவோம்."},
  };
  ExpectEachTranslated(cases);
}

// A "while" clause after the main clause goes first with its verb in the -போது form.
TEST_F(JoinedClauseOrderMendsTest, AWhileClauseStandsFirstWithPoothu) {
  ExpectEachTranslated({
      {"She sang while she cooked the food.", "அவள் உணவைச் சமைத்தபோது அவள் பாடினாள்."},
      {"He listened to the radio while he drove the car.", "அவன் காரை ஓட்டியபோது அவன் வானொலியைக் கேட்டான்."},
  });
}

// "but" keeps both predicates as clauses (the second without the subject again); "and" puts both
// adverbs with உம் before one copula. Left as one clause, the first adjective hung in the air
// (அவன் ஏழையான ஆனால் நேர்மையாக இருக்கிறான்).
TEST_F(JoinedClauseOrderMendsTest, EachAdjectiveOfOneSubjectTakesItsPredicateForm) {
  const ExpectedTamil cases[] = {
      {"The old man is poor but kind.", "முதியவர் ஏழையாக இருக்கிறார் ஆனால் அன்பாக இருக்கிறார்."},
      {"He was tired but happy.", "அவன் களைப்பாக இருந்தான் ஆனால் மகிழ்ச்சியாக இருந்தான்."},
      {"He is tall and strong.", "அவன் உயரமாகவும் வலிமையாகவும் இருக்கிறான்."},
      {"She is young and very beautiful.", "அவள் இளமையாகவும் மிகவும் அழகாகவும் இருக்கிறாள்."},
      // Each predicate keeps its own "not".
      {"He is not rich but happy.", "அவன் வசதியாக இல்லை ஆனால் மகிழ்ச்சியாக இருக்கிறான்."},
      {"He is not rich and not happy.", "அவன் வசதியாகவும் மகிழ்ச்சியாகவும் இல்லை."},
  };
  ExpectEachTranslated(cases);
}

// What follows a connector belongs to the next clause: the liked thing before it is no
// indirect object (was பூனைகளிடம் பிடிக்கும், தேநீருக்குப் பிடிக்கும்), and a verb right before
// the connector takes no implied "to". (How "afraid of" reads is not settled here.)
TEST_F(JoinedClauseOrderMendsTest, AConnectorEndsTheObjectsOfTheVerbBeforeIt) {
  const ExpectedTamil opening[] = {
      {"They like cats but they are afraid of snakes.", "அவற்றுக்குப் பூனைகள் பிடிக்கும் ஆனால் "},
      {"I like tea but I am tired of coffee.", "எனக்குத் தேநீர் பிடிக்கும் ஆனால் "},
  };
  for (const ExpectedTamil& c : opening) {
    const std::string tamil = TranslateText(c.english);
    EXPECT_EQ(tamil.rfind(c.tamil, 0), 0u) << c.english << ": " << tamil;
  }
  ExpectEachTranslated({
      {"Come and help me.", "வந்து எனக்கு உதவு."},
      {"Come but do not stay.", "வா ஆனால் தங்காதே."},
  });
}

}  // namespace
}  // namespace orunel::testing
