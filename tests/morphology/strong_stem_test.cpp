/*
 * Checks StrongStem against a table of roots and the stems expected from them, where each reading
 * labels its row, and then checks what it does to the string it is given. The root is taken by
 * reference and written back, so one test watches the caller's string get lengthened and the other
 * watches it get trimmed.
 */
#include "morphology/strong_stem.h"

#include <gtest/gtest.h>

#include "support/tam_codes.h"

namespace orunel {
namespace {

using testing::Codes;

// Several rows expect the root unchanged, and the empty root must give an empty stem.
TEST(StrongStem, Examples) {
  const struct {
    const char* reading;
    std::string root;
    std::string stem;
  } cases[] = {
      {"vaa zh -> vaa zh t tu", tam({245, 163, 155}), tam({245, 163, 155, 136, 182})},
      {"ti ru m pu -> ti ru p pu", tam({70, 188, 139, 185}), tam({70, 188, 138, 185})},
      {"aa ttu -> aa tt ttu", tam({221, 180}), tam({221, 134, 180})},
      {"u nn -> uu tt ttu", tam({224, 135}), tam({225, 134, 180})},
      {"u ru ll -> u ru tt ttu", tam({224, 188, 156}), tam({224, 188, 134, 180})},
      {"kaa y -> kaa y c cu", tam({232, 163, 140}), tam({232, 163, 140, 132, 178})},
      {"pa rra -> pa rra p pi", tam({240, 248}), tam({240, 248, 138, 72})},
      {"paa r -> paa r t tu", tam({240, 163, 152}), tam({240, 163, 152, 136, 182})},
      {"paa l -> paa rr rru", tam({240, 163, 153}), tam({240, 163, 159, 193})},
      {"ka pu: no kutriyalukaram", tam({232, 185}), tam({232, 185})},
      {"paa t tu: after a dead hard consonant", tam({240, 163, 136, 182}), tam({240, 163, 136, 182})},
      {"nda ma: consonant not listed", tam({239, 241}), tam({239, 241})},
      {"nda tta: tt takes t tu", tam({239, 236}), tam({239, 236, 136, 182})},
      {"ka li: other vowel", tam({232, 76}), tam({232, 76})},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    // A fresh copy is made for each call because StrongStem may rewrite its argument, and the
    // table's root must stay intact.
    std::string root = c.root;
    EXPECT_EQ(Codes(StrongStem(root)), Codes(c.stem)) << c.reading;
  }
}

// The leading space is trimmed off and the two-letter root is lengthened in place, with the tense
// passed as a second argument.
TEST(StrongStem, LengthensTheCallersTwoLetterRoot) {
  std::string root = " " + tam({224, 135});
  std::int16_t tense = 3;
  EXPECT_EQ(Codes(StrongStem(root, tense)), Codes(tam({225, 134, 180})));
  EXPECT_EQ(Codes(root), Codes(tam({225, 135})));
}

// Trailing spaces are stripped from the caller's root even though the stem is discarded.
TEST(StrongStem, TrimsTheCallersRoot) {
  std::string root = tam({245, 163, 155}) + "  ";
  StrongStem(root);
  EXPECT_EQ(Codes(root), Codes(tam({245, 163, 155})));
}

}  // namespace
}  // namespace orunel
