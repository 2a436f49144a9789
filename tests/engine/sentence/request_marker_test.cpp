// "please" and the adjectives of a command's "be", through the Translate command with the shipped
// dictionary: தயவுசெய்து opens the Tamil of a command whatever phrase the word order moves to the
// front, and an adjective whose row names the person its complement is (patient with, strict
// with) gives that person -இடம், not the company of -உடன்.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using RequestMarkerTest = ShippedSentenceTest;

TEST_F(RequestMarkerTest, PleaseOpensTheCommand) {
  ExpectEachTranslated({
      {"Please help me.", "தயவுசெய்து எனக்கு உதவு."},
      {"Please be kind to her.", "தயவுசெய்து அவளிடம் அன்பாக இரு."},
      {"Please wait for me.", "தயவுசெய்து எனக்காகக் காத்திரு."},
      {"Please sit down.", "தயவுசெய்து உட்கார்."},
  });
}

TEST_F(RequestMarkerTest, PatientWithAPersonTakesIdam) {
  ExpectEachTranslated({
      {"Please be patient with him.", "தயவுசெய்து அவனிடம் பொறுமையாக இரு."},
      {"She is patient with children.", "அவள் குழந்தைகளிடம் பொறுமையாக இருக்கிறாள்."},
      {"He is strict with his students.", "அவன் தன் மாணவர்களிடம் கண்டிப்பாக இருக்கிறான்."},
  });
}

}  // namespace
}  // namespace orunel::testing
