/*
 * Checks GetLastSeer, which returns the last prosodic unit of a word and writes a count through an
 * optional int reference; the cases give 1 or 2, with 1 also for an empty word and a single
 * letter. It trims the caller's word in place.
 */
#include "morphology/prosodic_units.h"

#include <gtest/gtest.h>

#include "support/tam_codes.h"

namespace orunel {
namespace {

using testing::Codes;

TEST(ProsodicUnits, Shapes) {
  const struct {
    const char* reading;
    std::string word;
    std::string lastUnit;
    int count;
  } cases[] = {
      {"ka la m", tam({232, 244, 139}), tam({232, 244, 139}), 1},
      {"paa tu", tam({240, 163, 182}), tam({182}), 2},
      {"ka la ka m", tam({232, 244, 232, 139}), tam({232, 139}), 2},
      {"ka taa m", tam({232, 238, 163, 139}), tam({232, 238, 163, 139}), 1},
      {"a n pu", tam({220, 161, 185}), tam({185}), 2},
      {"ka la m pa", tam({232, 244, 139, 240}), tam({240}), 2},
      {"paa va l", tam({240, 163, 245, 153}), tam({245, 153}), 2},
      {"ka ru ng ka l", tam({232, 188, 131, 232, 153}), tam({232, 153}), 2},
      {"one letter", tam({232}), tam({232}), 1},
      {"empty", "", "", 1},
      // A blank ends a unit and joins the next one; the result never shows it.
      {"ka la m, blank, paa", tam({232, 244, 139, 32, 240, 163}), tam({240, 163}), 2},
  };
  for (const auto& c : cases) {
    std::string word = c.word;
    // Starting from -7 shows the call writes the count in every case, the empty word included.
    int count = -7;
    EXPECT_EQ(Codes(GetLastSeer(word, count)), Codes(c.lastUnit)) << c.reading;
    EXPECT_EQ(count, c.count) << c.reading;
  }
}

TEST(ProsodicUnits, TrimsTheWordInPlace) {
  std::string word = " " + tam({240, 163, 182}) + "  ";
  EXPECT_EQ(Codes(GetLastSeer(word)), Codes(tam({182})));
  EXPECT_EQ(Codes(word), Codes(tam({240, 163, 182})));
}

}  // namespace
}  // namespace orunel
