// Case endings through the Translate command with the shipped dictionary: an ending goes on a
// noun or pronoun, never on a demonstrative left without its noun.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using CaseEndingMendsTest = ShippedSentenceTest;

// A demonstrative without its noun stands for the thing: the ending goes on இது, அது.
TEST_F(CaseEndingMendsTest, ADemonstrativeWithoutItsNounTakesTheEndingAsAPronoun) {
  ExpectEachTranslated({
      {"Put the book in this.", "இதில் புத்தகத்தை வை."},
      {"The key is in that.", "சாவி அதில் இருக்கிறது."},
      {"I wrote my name on this.", "நான் இதில் என் பெயரை எழுதினேன்."},
  });
}

}  // namespace
}  // namespace orunel::testing
