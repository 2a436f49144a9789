// A pronoun head (or "one", or "whoever") and the "who" clause that names it, as the subject of
// the sentence, through the Translate command with the shipped dictionary: the verb agrees with
// the persons the clause names (வந்தவர்கள் ... பெறுவார்கள், வந்தவர் ... பெறுவார்), no word after
// the subject takes its place (நேற்று வந்தவர் என் நண்பர், no first person from "my"), and the
// sentence's own verb after the clause stays a verb.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using RelativeHeadsTest = ShippedSentenceTest;

TEST_F(RelativeHeadsTest, TheVerbAgreesWithThePersonsTheClauseNames) {
  ExpectEachTranslated({
      {"Those who came yesterday will get a prize.", "நேற்று வந்தவர்கள் ஒரு பரிசைப் பெறுவார்கள்."},
      {"Those who came late are my friends.", "தாமதமாக வந்தவர்கள் என் நண்பர்கள்."},
      {"He who came yesterday is my friend.", "நேற்று வந்தவர் என் நண்பர்."},
      {"The one who came yesterday is my friend.", "நேற்று வந்தவர் என் நண்பர்."},
      {"whoever does not work will not eat.", "வேலை செய்யாதவர் சாப்பிடமாட்டார்."},
      {"He who laughs last laughs best.", "கடைசியாகச் சிரிப்பவர் மிக நன்றாகச் சிரிக்கிறார்."},
  });
}

}  // namespace
}  // namespace orunel::testing
