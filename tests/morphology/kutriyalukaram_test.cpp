/*
 * Checks the four kutriyalukaram predicates and GetVanKutri over a table of words given as code
 * lists with readable labels. Each predicate takes the word and a pureState, and the cases show
 * that 1 gives the strict reading while any other value gives the loose one, under which more
 * short words are accepted. In every row where the general test is true, exactly one of the men,
 * van and uir kinds is true, and where it is false all three are false. The predicates trim the
 * caller's word in place, and GetVanKutri returns the hard form or an empty string when it has
 * none.
 */
#include "morphology/kutriyalukaram.h"

#include <gtest/gtest.h>

#include "support/tam_codes.h"

namespace orunel {
namespace {

using testing::Codes;

// One word to test: its reading, the pureState passed, and the expected answers of the general
// test and of the men, van and uir kinds.
struct KutriCase {
  const char* reading;
  std::string word;
  int pureState;
  bool kutri, men, van, uir;
};

TEST(Kutriyalukaram, Tests) {
  const KutriCase cases[] = {
      // poo ttu: strict reading refuses it; loose accepts it after a long first letter.
      {"poo ttu strict", tam({171, 240, 163, 180}), 1, false, false, false, false},
      {"poo ttu loose", tam({171, 240, 163, 180}), 0, true, false, false, true},
      {"ka ku loose", tam({232, 176}), 0, true, false, false, true},
      {"ka ku strict", tam({232, 176}), 1, false, false, false, false},
      {"ka ttu loose", tam({232, 180}), 0, true, false, false, true},
      {"pa rru loose", tam({240, 193}), 0, true, false, false, true},
      {"pa rru strict", tam({240, 193}), 1, false, false, false, false},
      {"ka cu", tam({232, 178}), 0, false, false, false, false},
      {"ka tu", tam({232, 182}), 0, false, false, false, false},
      {"ka pu", tam({232, 185}), 0, false, false, false, false},
      {"aa ttu", tam({221, 180}), 1, true, false, false, true},
      {"ka li", tam({232, 76}), 0, false, false, false, false},
      {"paa ru", tam({240, 163, 188}), 0, false, false, false, false},
      {"paa ngu", tam({240, 163, 177}), 0, false, false, false, false},
      {"paa yu", tam({240, 163, 187}), 0, false, false, false, false},
      {"ee zhu", tam({227, 191}), 0, false, false, false, false},
      {"pa nd tu", tam({240, 137, 182}), 1, true, true, false, false},
      {"paa t tu", tam({240, 163, 136, 182}), 1, true, false, true, false},
      {"ka l ku", tam({232, 153, 176}), 1, true, false, true, false},
      {"ti ru m pu", tam({70, 188, 139, 185}), 1, true, true, false, false},
      {"ka pa n ku", tam({232, 240, 161, 176}), 1, true, true, false, false},
      {"ndaa pa n ku", tam({239, 163, 240, 161, 176}), 0, false, false, false, false},
      {"ka ra ka ku", tam({232, 243, 232, 176}), 1, true, false, false, true},
      {"i ra ndaa ku", tam({222, 243, 239, 163, 176}), 1, true, false, false, true},
      {"i ndaa pa ku loose", tam({222, 239, 163, 240, 176}), 0, false, false, false, false},
      {"i ndaa pa rru loose", tam({222, 239, 163, 240, 193}), 0, true, false, false, true},
      {"i ndaa pa rru strict", tam({222, 239, 163, 240, 193}), 1, false, false, false, false},
      {"one letter ku", tam({176}), 0, false, false, false, false},
      {"empty", "", 0, false, false, false, false},
  };
  // One copy serves all four calls; the words have no blanks, so the in-place trim leaves it the
  // same for each.
  for (const auto& c : cases) {
    std::string word = c.word;
    EXPECT_EQ(IsKutriyalukaram(word, c.pureState), c.kutri) << c.reading;
    EXPECT_EQ(IsMenKutri(word, c.pureState), c.men) << c.reading;
    EXPECT_EQ(IsVanKutri(word, c.pureState), c.van) << c.reading;
    EXPECT_EQ(IsUirKutri(word, c.pureState), c.uir) << c.reading;
  }
}

// Both 2 and -1 give the loose answer that 0 gives for ka ku, since only 1 selects the strict
// reading.
TEST(Kutriyalukaram, PureStateOtherThanOneIsLoose) {
  std::string word = tam({232, 176});
  EXPECT_TRUE(IsKutriyalukaram(word, 2));
  EXPECT_TRUE(IsKutriyalukaram(word, -1));
}

// IsUirKutri is called here without a pureState, so its default is used; the word it was given
// loses its blanks.
TEST(Kutriyalukaram, TrimsTheCallersWord) {
  std::string word = "  " + tam({221, 180}) + " ";
  EXPECT_TRUE(IsUirKutri(word));
  EXPECT_EQ(Codes(word), Codes(tam({221, 180})));
}

// An empty result comes when a dead consonant already stands before the final letter, and for an
// empty word or a string with no letter code.
TEST(Kutriyalukaram, GetVanKutri) {
  const struct {
    const char* reading;
    std::string word;
    std::string expected;
  } cases[] = {
      {"pa nd tu -> pa t tu", tam({240, 137, 182}), tam({240, 136, 182})},
      {"aa tu -> aa t tu", tam({221, 182}), tam({221, 136, 182})},
      {"ti ru m pu -> ti ru p pu", tam({70, 188, 139, 185}), tam({70, 188, 138, 185})},
      {"paa t tu: dead hard before", tam({240, 163, 136, 182}), ""},
      {"ka l ku: dead medial before", tam({232, 153, 176}), ""},
      {"tu alone doubles", tam({182}), tam({136, 182})},
      {"empty", "", ""},
      {"no letter code", "5", ""},
  };
  for (const auto& c : cases) {
    std::string word = c.word;
    EXPECT_EQ(Codes(GetVanKutri(word)), Codes(c.expected)) << c.reading;
  }
}

}  // namespace
}  // namespace orunel
