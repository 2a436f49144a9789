// The regular conjugation: markers and endings by class and by the shape of the root's end.
#include <gtest/gtest.h>

#include "morphology/verb_generator.h"
#include "verb_test_fixture.h"

namespace orunel::testing {
namespace {

// The name labels the case and also becomes its test name.
struct FormCase {
  const char* name;
  std::string root;
  VerbArgs args;
  std::string expected;
};

// Makes gtest print the case's name instead of the raw bytes of its strings.
void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kCey = tam({170, 234, 140});
const std::string kPeecu = tam({171, 240, 178});

// The defaults are first person, singular and gender 1, with transitive and spTrans at 0. Only the
// tense has to be given.
VerbArgs Args(int tense, int person = 1, int cnt = 1, int gender = 1, int transitive = 0, int spTrans = 0) {
  VerbArgs a;
  a.Tense = tense;
  a.Person = person;
  a.Cnt = cnt;
  a.Gender = gender;
  a.Transitive = transitive;
  a.SPTrans = spTrans;
  return a;
}

class RegularFormTest : public VerbGeneratorTest, public ::testing::WithParamInterface<FormCase> {};

// Comparing letter codes rather than bytes makes a failing form readable in the output.
TEST_P(RegularFormTest, BuildsTheForm) {
  const FormCase& c = GetParam();
  EXPECT_EQ(Codes(Verb(c.root, c.args)), Codes(c.expected));
}

// The lambda turns each case's name into its test name, so names must be unique and valid
// identifiers. The masculine and feminine third person plural rows expect the same bytes.
INSTANTIATE_TEST_SUITE_P(
    Regular, RegularFormTest,
    ::testing::Values(
        FormCase{"cey_past_3sm", kCey, Args(2, 3, 1, 1), tam({170, 234, 140, 238, 163, 161})},
        FormCase{"cey_present_1s", kCey, Args(1), tam({170, 234, 140, 65, 171, 248, 161})},
        FormCase{"cey_infinitive", kCey, Args(0), tam({170, 234, 140, 242})},
        FormCase{"cey_future_3s_neuter", kCey, Args(3, 3, 1, 4), tam({170, 234, 140, 187, 139})},
        FormCase{"ndatta_infinitive", tam({239, 236}), Args(0), tam({239, 236, 130, 232})},
        FormCase{"peecu_past_3sm", kPeecu, Args(2, 3, 1, 1), tam({171, 240, 67, 249, 163, 161})},
        FormCase{"peecu_past_3pl_neuter", kPeecu, Args(2, 3, 2, 4), tam({171, 240, 67, 249})},
        FormCase{"peecu_past_3s_neuter", kPeecu, Args(2, 3, 1, 4), tam({171, 240, 67, 242, 182})},
        FormCase{"kaann_past_3sm", tam({232, 163, 135}), Args(2, 3, 1, 1), tam({232, 135, 236, 163, 161})},
        // Men or women in the plural take the rational plural ending (ceytaarkall).
        FormCase{"cey_past_3pl_masculine", kCey, Args(2, 3, 2, 1),
                 tam({170, 234, 140, 238, 163, 152, 232, 156})},
        FormCase{"cey_past_3pl_feminine", kCey, Args(2, 3, 2, 2),
                 tam({170, 234, 140, 238, 163, 152, 232, 156})},
        FormCase{"cey_negative", kCey, Args(-1), tam({170, 234, 140, 242, 77, 153, 172, 244})},
        FormCase{"cey_past_relative_participle", kCey, Args(-2), tam({170, 234, 140, 238})},
        FormCase{"in_class_past_1s", kCey, Args(2, 1, 1, 1, -1), tam({170, 234, 140, 74, 171, 249, 161})}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty root is conjugated as kCey, yet the caller's string comes back empty.
TEST_F(VerbGeneratorTest, EmptyRootIsConjugatedAsCeyAndComesBackEmpty) {
  std::string root;
  VerbArgs args = Args(2, 3, 1, 1);
  EXPECT_EQ(Codes(Tamilverb(generator, root, args)), Codes(tam({170, 234, 140, 238, 163, 161})));
  EXPECT_EQ(root, "");

  // A root of only spaces is likewise left unchanged after the call.
  std::string blank = "  ";
  Tamilverb(generator, blank, args);
  EXPECT_EQ(blank, "  ");
}

// Transitive -1 outside the past is conjugated like 0 and written back as 0.
TEST_F(VerbGeneratorTest, InClassOutsideThePastIsConjugatedWeakAndWrittenBack) {
  std::string root = kCey;
  VerbArgs args = Args(1, 1, 1, 1, -1);
  EXPECT_EQ(Codes(Tamilverb(generator, root, args)), Codes(tam({170, 234, 140, 65, 171, 248, 161})));
  EXPECT_EQ(args.Transitive, 0);

  VerbArgs past = Args(2, 1, 1, 1, -1);
  Tamilverb(generator, root, past);
  // In the past the -1 class is kept as given.
  EXPECT_EQ(past.Transitive, -1);
}

// A strong root of kPeecu's shape is demoted, and args.Transitive reads 0 after the call.
TEST_F(VerbGeneratorTest, StrongRootEndingInAStrictKutriyalukaramBecomesWeak) {
  std::string root = kPeecu;
  VerbArgs args = Args(2, 1, 1, 1, 1);
  Tamilverb(generator, root, args);
  EXPECT_EQ(args.Transitive, 0);

  // A root without that ending stays strong, takes the strong marker and keeps Transitive 1.
  std::string notKutri = tam({240, 174});
  VerbArgs strong = Args(2, 1, 1, 1, 1);
  EXPECT_EQ(Codes(Tamilverb(generator, notKutri, strong)), Codes(tam({240, 174, 136, 171, 238, 161})));
  EXPECT_EQ(strong.Transitive, 1);
}

// The second args are copied before the first call, because Verb may rewrite what it is given.
// Both calls must still produce identical bytes.
TEST_F(VerbGeneratorTest, SameArgumentsGiveTheSameBytes) {
  for (int tense : {1, 2, 3, 0, -1, -2, -3, 4, 5, 6, 7, -7, -4, 111, -111}) {
    VerbArgs first = Args(tense, 3, 1, 2, 1);
    VerbArgs second = first;
    EXPECT_EQ(Verb(kPeecu, first), Verb(kPeecu, second)) << tense;
  }
}

// A Dictionary built from the program folder alone starts with DictOpened 0, and one Tamilverb
// call through a generator over it must leave it at -1.
TEST_F(VerbGeneratorTest, OpensTheDictionaryWhenItIsNotOpen) {
  Dictionary closed(VerbTestDictionary().ProgramFolder());
  ASSERT_EQ(closed.DictOpened, 0);
  VerbGenerator opener(closed, flags);
  std::string root = kCey;
  VerbArgs args;
  Tamilverb(opener, root, args);
  EXPECT_EQ(closed.DictOpened, -1);
}

// Tense codes 8, -5, -6 and 12 give an empty string.
TEST_F(VerbGeneratorTest, UndefinedTenseCodesBuildNothing) {
  for (int tense : {8, -5, -6, 12}) EXPECT_EQ(Verb(kCey, Args(tense)), "") << tense;
}

}  // namespace
}  // namespace orunel::testing
