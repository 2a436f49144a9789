// Implied prepositions through the Translate command with the shipped dictionary, where only the
// opening of the Tamil is settled: what follows a connector belongs to the next clause, so the
// liked thing before it takes no implied indirect object (was பூனைகளிடம் பிடிக்கும், தேநீருக்குப்
// பிடிக்கும்). The rule on rows built by hand is in sentence_phases_test.cpp; its sentences are in
// everyday_sentences.tsv (rule implied_prepositions). How "afraid of" reads is not settled here.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using ImpliedPrepositionsTest = ShippedSentenceTest;

TEST_F(ImpliedPrepositionsTest, AConnectorEndsTheObjectsOfTheVerbBeforeIt) {
  const ExpectedTamil opening[] = {
      {"They like cats but they are afraid of snakes.", "அவற்றுக்குப் பூனைகள் பிடிக்கும் ஆனால் "},
      {"I like tea but I am tired of coffee.", "எனக்குத் தேநீர் பிடிக்கும் ஆனால் "},
  };
  for (const ExpectedTamil& c : opening) {
    const std::string tamil = TranslateText(c.english);
    EXPECT_EQ(tamil.rfind(c.tamil, 0), 0u) << c.english << ": " << tamil;
  }
}

}  // namespace
}  // namespace orunel::testing
