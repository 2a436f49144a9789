// Longer everyday sentences through the Translate command with the shipped dictionary: clauses
// joined by a semicolon, words the longer sentences stopped at, subordinate clauses in their
// Tamil forms before the main clause, and case endings that only a noun or pronoun takes.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using JoinedClauseMendsTest = ShippedSentenceTest;

TEST_F(JoinedClauseMendsTest, ASemicolonJoinsTwoSentences) {
  const ExpectedTamil cases[] = {
      {"My father is not at home; he went to the bank.", "என் தந்தை வீட்டில் இல்லை. அவன் வங்கிக்குப் போனான்."},
      {"Wait there; I will bring the car in five minutes.",
       "அங்கே காத்திரு. நான் ஐந்து நிமிடங்களில் காரைக் கொண்டு வருவேன்."},
      {"Wait here; I will come soon.", "இங்கே காத்திரு. நான் விரைவில் வருவேன்."},
  };
  ExpectEachTranslated(cases);
}

TEST_F(JoinedClauseMendsTest, WordsTheLongerSentencesStoppedAt) {
  const ExpectedTamil cases[] = {
      {"She bought sweets for the children.", "அவள் குழந்தைகளுக்கு இனிப்புகளை வாங்கினாள்."},
      {"Do not eat sweets.", "இனிப்புகளைச் சாப்பிடாதே."},
      // "water" stays the noun: only the verb's inflected forms are rows of their own.
      {"We drink water.", "நாம் தண்ணீரைக் குடிக்கிறோம்."},
      {"It is a windy day.", "அது ஒரு காற்று மிகுந்த நாள்."},
  };
  ExpectEachTranslated(cases);
}

// "because" clauses stand before the main clause with the verbal noun and ஆல், whichever order
// the English has; each clause keeps its own negation, and a command stays a command.
TEST_F(JoinedClauseMendsTest, CauseAndConditionClausesStandBeforeTheMainClause) {
  const ExpectedTamil cases[] = {
      {"We stayed home because it was raining.", "மழை பெய்துகொண்டு இருந்ததால் நாம் வீட்டில் தங்கினோம்."},
      {"I came because you called me.", "நீ என்னை அழைத்ததால் நான் வந்தேன்."},
      {"They won because they played well.", "அவை நன்றாக விளையாடியதால் அவை வென்றன."},
      {"Because the baby is sleeping, do not talk loudly.", "குழந்தை தூங்கிக்கொண்டு இருப்பதால் உரக்கப் பேசாதே."},
      {"Don't open the door because the dust will come in.", "தூசி வருவதால் கதவைத் திறக்காதே."},
      {"He did not come because he was not well.", "அவன் நன்றாக இருக்காததால் அவன் வரவில்லை."},
      // An opening condition keeps its form too, and the command after it stays a command.
      {"If the shop is closed, buy the rice tomorrow.", "கடை மூடியிருந்தால் அரிசி நாளை வாங்கு."},
      {"If it rains, we will stay at home.", "மழை பெய்தால் நாம் வீட்டில் தங்குவோம்."},
      // "because of" is a preposition: no clause moves.
      {"He is late because of the rain.", "அவன் மழையின் காரணமாகத் தாமதமாக இருக்கிறான்."},
  };
  ExpectEachTranslated(cases);
}

// A case ending goes on a noun or pronoun: each noun of "for X and for Y" takes its own ending
// and உம் (never மற்றுமுக்காக), and "that" before an object's preposition is the pronoun, not
// a clause opener.
TEST_F(JoinedClauseMendsTest, CaseEndingsOnlyOnANounOrPronoun) {
  const ExpectedTamil cases[] = {
      {"She waited for him and for his sister.", "அவள் அவனுக்காகவும் அவனுடைய சகோதரிக்காகவும் காத்திருந்தாள்."},
      {"We went to Chennai and to Delhi.", "நாம் சென்னைக்கும் டெல்லிக்கும் போனோம்."},
      {"Give that to me.", "எனக்கு அதனைக் கொடு."},
      {"Put that on the table.", "மேசையில் அதனை வை."},
      {"He said that she will come.", "அவள் வருவாள் என்று அவன் சொன்னான்."},
  };
  ExpectEachTranslated(cases);
}

// The genitive goes on the noun even when word order put an adjective between them (was
// கிராமம் சிறந்தவின், an ending on an adjective). Which sense "better" takes here is not settled.
TEST_F(JoinedClauseMendsTest, TheGenitiveNeverJoinsAnAdjective) {
  const std::string tamil = TranslateText("Nobody knows the roads of this village better than him.");
  EXPECT_NE(tamil.find("கிராமத்தின்"), std::string::npos) << tamil;
  EXPECT_EQ(tamil.find("சிறந்தவின்"), std::string::npos) << tamil;
}

}  // namespace
}  // namespace orunel::testing
