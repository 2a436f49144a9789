// A connector without the clause it joins, found in TAM text: each connector kind that ends a
// sentence or is followed by no finite word, and look-alike words and sentences that keep theirs.
#include "engine/sentence/output/dangling_connectors.h"

#include <gtest/gtest.h>

#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

TEST(DanglingConnectorTest, AConnectorWithoutAFiniteWordAfterItDangles) {
  const struct {
    const char* tamil;
    bool dangles;
  } cases[] = {
      {"அவன் கதவை வைத்துக்கொண்டேப் பூட்டியதால்.", true},  // cause
      {"உனக்கு உதவி தேவை என்னை அழைத்தால்.", true},     // condition
      {"நீ வரும்போது.", true},                       // time
      {"அவன் போனான் என்று", true},                    // report
      {"அவன் வந்ததால் சேர்ந்து", true},                 // only a participle follows
      {"அவன் சொன்னான் ஆனால்.", true},                  // a bare link word
      {"மழை பெய்ததால் நாம் வீட்டில் தங்கினோம்.", false},
      {"நீ வந்தால் என்னை அழை.", false},
      {"அவன் வந்தபோது நான் சாப்பிட்டுக்கொண்டு இருந்தேன்.", false},
      {"அவன் போனான் என்று நான் நினைக்கிறேன்.", false},
      {"உனக்கு உதவி தேவை என்றால் என்னை அழை.", false},
      {"நான் இப்போது வருகிறேன்.", false},  // இப்போது is no -போது
      {"அவன் கால்.", false},              // a noun in -ஆல்
      {"ஒரு தபால்.", false},
      {"நான் இறால் சாப்பிட்டேன். அவன் இறால்", false},
      {"எப்போதும் ஒரு படி பின்னால்.", false},  // behind
      {"அவன் எனக்கு முன்னால்.", false},        // ahead
  };
  for (const auto& c : cases) EXPECT_EQ(HasDanglingConnector(*UnicodeToTam(c.tamil)), c.dangles) << c.tamil;
}

}  // namespace
}  // namespace orunel::testing
