// Prepositions that stand as adverbs when no word before them takes their ending.
#include "engine/clause/adverb_prepositions.h"

#include <gtest/gtest.h>

#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

// AdverbReading gives the Tamil-coded adverb for each of the seven prepositions. It is turned into
// Unicode only for the comparison.
TEST(AdverbPrepositionsTest, EachAdverbUseAndNoneForTheOtherPrepositions) {
  const std::pair<const char*, const char*> adverbs[] = {
      {"inside", "உள்ளே"}, {"outside", "வெளியே"}, {"near", "அருகில்"},  {"around", "சுற்றி"},
      {"above", "மேலே"},  {"below", "கீழே"},      {"before", "முன்பு"},
  };
  for (const auto& [preposition, adverb] : adverbs) {
    const auto reading = AdverbReading(preposition);
    ASSERT_TRUE(reading) << preposition;
    EXPECT_EQ(TamToUnicode(*reading), adverb) << preposition;
  }
  // A preposition outside the list, the empty word and a longer word that starts with one
  // ("insides") give no reading, so the whole word must match.
  for (const char* preposition : {"in", "on", "to", "after", "", "insides"})
    EXPECT_FALSE(AdverbReading(preposition)) << preposition;
}

}  // namespace
}  // namespace orunel
