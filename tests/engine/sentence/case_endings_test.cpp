// Case endings through the Translate command with the shipped dictionary, where the check is no
// whole sentence: the genitive goes on the noun even when word order put an adjective between
// them. The case ending sentences themselves are in everyday_sentences.tsv (rule case_endings).
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using CaseEndingsTest = ShippedSentenceTest;

// Was கிராமம் சிறந்தவின், an ending on an adjective. Which sense "better" takes here is not settled.
TEST_F(CaseEndingsTest, TheGenitiveNeverJoinsAnAdjective) {
  const std::string tamil = TranslateText("Nobody knows the roads of this village better than him.");
  EXPECT_NE(tamil.find("கிராமத்தின்"), std::string::npos) << tamil;
  EXPECT_EQ(tamil.find("சிறந்தவின்"), std::string::npos) << tamil;
}

}  // namespace
}  // namespace orunel::testing
