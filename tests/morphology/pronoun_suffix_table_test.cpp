/*
 * Checks ASsSufAlter, which looks a pronoun and a case suffix up in a fixed table and returns the
 * stored joined form, or an empty string when the pair is not listed. SuffixPronouns,
 * PronounSuffixes and PronounSuffixForms expose that table, indexed as forms[suffix][pronoun] with
 * kPronounSuffixCount rows and kSuffixPronounCount columns. The tests check single lookups, every
 * cell through the lookup, and rows the table shares.
 */
#include "morphology/pronoun_suffix_table.h"

#include <gtest/gtest.h>

#include "support/tam_codes.h"

namespace orunel {
namespace {

using testing::Codes;

// The lookup matches whole entries only: a pronoun with a trailing blank misses, and so does
// either word of a two-word suffix taken alone.
TEST(PronounSuffixTable, Lookups) {
  const struct {
    const char* reading;
    std::string pronoun;
    std::string suffix;
    std::string form;
  } cases[] = {
      {"u n + u k ku", tam({224, 161}), tam({224, 130, 176}), tam({224, 249, 130, 176})},
      {"a tu + aa l", tam({220, 182}), tam({221, 153}), tam({220, 238, 249, 163, 153})},
      {"a vai + pi rra ku", tam({220, 172, 245}), tam({72, 248, 176}),
       tam({220, 172, 245, 130, 176, 138, 72, 248, 182})},
      {"nda m + ai", tam({239, 139}), tam({228}), tam({239, 139, 172, 241})},
      {"e vai + ai t taa nn tti", tam({226, 172, 245}), tam({228, 136, 32, 238, 163, 135, 174}),
       tam({226, 245, 159, 172, 248, 136, 238, 163, 135, 174})},
      {"i tu + ai p pa rr rri", tam({222, 182}), tam({228, 138, 32, 240, 159, 80}),
       tam({222, 172, 238, 138, 32, 240, 159, 80})},
      {"nda m + aa ka vu m", tam({239, 139}), tam({221, 232, 190, 139}),
       tam({239, 163, 241, 163, 232, 190, 139})},
      // The n doubles before the vowel, as after e n: உன்னுடன், never உன்உடன்.
      {"u n + u tta n", tam({224, 161}), tam({224, 236, 161}), tam({224, 161, 194, 236, 161})},
      {"u n + u ttai ya", tam({224, 161}), tam({224, 172, 236, 242}), tam({224, 161, 194, 172, 236, 242})},
      {"e n + u m", tam({226, 161}), tam({224, 139}), tam({239, 163, 194, 139})},
      {"u n + u m", tam({224, 161}), tam({224, 139}), tam({99, 187, 139})},
      {"e vai + u m", tam({226, 172, 245}), tam({224, 139}), tam({226, 172, 245, 232, 192, 139})},
      {"i vai + u k ku ll llee yee", tam({222, 172, 245}), tam({224, 130, 176, 156, 171, 247, 171, 242}),
       tam({222, 245, 159, 193, 130, 176, 156, 171, 247})},
      {"ndaa n: not in the list", tam({239, 163, 161}), tam({221, 153}), ""},
      {"unknown suffix", tam({220, 182}), tam({232, 156}), ""},
      {"ai p alone", tam({222, 182}), tam({228, 138}), ""},
      {"pa rr rri alone", tam({222, 182}), tam({240, 159, 80}), ""},
      {"untrimmed pronoun", tam({220, 182}) + " ", tam({221, 153}), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Codes(ASsSufAlter(c.pronoun, c.suffix)), Codes(c.form)) << c.reading;
}

// Every listed pronoun and suffix is fed back through ASsSufAlter, so every cell must be non-empty
// and found under its own row and column.
TEST(PronounSuffixTable, EveryCellIsReachable) {
  const auto& pronouns = SuffixPronouns();
  const auto& suffixes = PronounSuffixes();
  const auto& forms = PronounSuffixForms();
  for (int s = 0; s < kPronounSuffixCount; ++s)
    for (int p = 0; p < kSuffixPronounCount; ++p) {
      const std::string form = ASsSufAlter(std::string(pronouns[p]), std::string(suffixes[s]));
      EXPECT_FALSE(form.empty()) << s << "," << p;
      EXPECT_EQ(Codes(form), Codes(std::string(forms[s][p]))) << s << "," << p;
    }
}

TEST(PronounSuffixTable, ListsAndSharedRows) {
  const auto& pronouns = SuffixPronouns();
  // Pins the list entries the loops rely on: pronouns 0 and 8, and suffixes 0 and 19.
  EXPECT_EQ(Codes(std::string(pronouns[0])), Codes(tam({220, 182})));
  EXPECT_EQ(Codes(std::string(pronouns[8])), Codes(tam({224, 161})));
  const auto& suffixes = PronounSuffixes();
  EXPECT_EQ(Codes(std::string(suffixes[0])), Codes(tam({221, 153})));
  EXPECT_EQ(Codes(std::string(suffixes[19])), Codes(tam({224, 139})));

  // i ru nd tu and i l li ru nd tu give one form for every pronoun; so do u k kaa ka and aa ka
  // for nda m, e n and u n.
  const auto& forms = PronounSuffixForms();
  // Rows 7 and 9 are equal for every pronoun; rows 4 and 10 are equal from pronoun 6 on but differ
  // at pronoun 0.
  for (int p = 0; p < kSuffixPronounCount; ++p) EXPECT_EQ(forms[7][p], forms[9][p]) << p;
  for (int p = 6; p < kSuffixPronounCount; ++p) EXPECT_EQ(forms[4][p], forms[10][p]) << p;
  EXPECT_NE(forms[4][0], forms[10][0]);
}

}  // namespace
}  // namespace orunel
