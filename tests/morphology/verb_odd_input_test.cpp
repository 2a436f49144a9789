// Input the generator was not written for still gives a form, never a crash, and always the same
// form for the same input.
#include <gtest/gtest.h>

#include "morphology/participles.h"
#include "verb_test_fixture.h"

namespace orunel::testing {
namespace {

TEST_F(VerbGeneratorTest, OddRootsAndCodesGiveAStableForm) {
  const std::string roots[] = {
      "abc",
      "123",
      tam({231}),
      tam({220}),
      tam({163}),
      tam({170}),
      "  x  y ",
      tam({232, 32, 32}),
      tam({222, 188}),
      tam({77, 180}),
      tam({170, 232}),
      tam({153}),
      tam({171, 240, 163, 180}),
      tam({224, 135}),
      tam({226, 182}),
  };
  for (const std::string& root : roots) {
    for (int tense : {1, 2, 3, 0, -1, -2, -3, 4, -4, 6, 111, -111, 9}) {
      for (int transitive : {-1, 0, 1, 2}) {
        for (int aspect : {0, 1, 2}) {
          VerbArgs args;
          args.Tense = tense;
          args.Transitive = transitive;
          args.SPTrans = aspect == 1 ? 1 : 0;
          args.Conti = aspect == 1 ? 1 : 0;
          args.Perfect = aspect == 2 ? 1 : 0;
          args.Voice = aspect == 2 ? 1 : 0;
          VerbArgs again = args;
          flags = {-1, tense % 2 ? -1 : 0, -1};
          const std::string first = Verb(root, args);
          flags = {-1, tense % 2 ? -1 : 0, -1};
          EXPECT_EQ(first, Verb(root, again))
              << Codes(root) << " " << tense << " " << transitive << " " << aspect;
        }
      }
    }
    std::string word = root;
    ImperativeArgs polite{.InTrans = 1, .Conti = 1, .Perfect = 1, .Resp = 1};
    GetComm(generator, word, polite);
    word = root;
    ContiPreFix(generator, word);
  }
}

TEST_F(VerbGeneratorTest, NoCodeErrorTextEverReachesTheForm) {
  // A form ending in a glyph without a letter code, then the conditional and the purposive.
  flags.ConditionalClause = -1;
  VerbArgs conditional;
  EXPECT_EQ(Verb("ab", conditional).find("Code"), std::string::npos);
  VerbArgs purposive;
  purposive.Tense = VerbTense::Purposive;
  EXPECT_EQ(Verb("ab", purposive).find("Code"), std::string::npos);
}

}  // namespace
}  // namespace orunel::testing
