// The verbal participle, the imperative and the two builders of the verb form.
#include <gtest/gtest.h>

#include "morphology/participles.h"
#include "verb_test_fixture.h"

namespace orunel::testing {
namespace {

const std::string kCey = tam({170, 234, 140});

class ParticipleTest : public VerbGeneratorTest {
 protected:
  std::string Participle(std::string root, int inTrans = 0, int spTrans = 0) {
    return ContiPreFix(generator, root, inTrans, spTrans);
  }
  std::string Imperative(std::string root, ImperativeArgs args = {}) { return GetComm(generator, root, args); }
};

TEST_F(ParticipleTest, CutFromTheFirstPersonPast) {
  EXPECT_EQ(Codes(Participle(kCey)), Codes(tam({170, 234, 140, 182})));
  // ka l is not in the fixed list: ka rr rree n gives ka rr rru.
  EXPECT_EQ(Codes(Participle(tam({232, 153}))), Codes(tam({232, 159, 193})));
  // A past in n loses the whole syllable: pee ci nee n gives pee ci.
  EXPECT_EQ(Codes(Participle(tam({171, 240, 178}))), Codes(tam({171, 240, 67})));
  // Strong class: pa tti t tee n gives pa tti t tu.
  EXPECT_EQ(Codes(Participle(tam({240, 174}), 1)), Codes(tam({240, 174, 136, 182})));
}

TEST_F(ParticipleTest, IrregularRootsHaveFixedParticiples) {
  EXPECT_EQ(Codes(Participle(tam({245, 163}))), Codes(tam({245, 137, 182})));
  EXPECT_EQ(Codes(Participle(tam({171, 240, 163}))), Codes(tam({171, 240, 163, 140})));
  EXPECT_EQ(Codes(Participle(tam({170, 234, 163, 153}))), Codes(tam({170, 234, 163, 153, 76})));
  EXPECT_EQ(Codes(Participle(tam({70, 161, 194}))), Codes(tam({70, 161, 193})));
}

TEST_F(ParticipleTest, LeavesTheRootAndTheFlagsAlone) {
  flags = {-1, -1, -1};
  std::string root = kCey;
  int inTrans = 0;
  int spTrans = 0;
  ContiPreFix(generator, root, inTrans, spTrans);
  EXPECT_EQ(root, kCey);
  EXPECT_EQ(flags.ConditionalClause, -1);
  EXPECT_EQ(flags.NegatedCondition, -1);
}

struct ImperativeCase {
  const char* name;
  std::string root;
  ImperativeArgs args;
  std::string expected;
};

void PrintTo(const ImperativeCase& c, std::ostream* os) { *os << c.name; }

ImperativeArgs Polite() { return ImperativeArgs{.Resp = 1}; }

class ImperativeTest : public ParticipleTest, public ::testing::WithParamInterface<ImperativeCase> {};

TEST_P(ImperativeTest, BuildsTheImperative) {
  const ImperativeCase& c = GetParam();
  EXPECT_EQ(Codes(Imperative(c.root, c.args)), Codes(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    GetComm, ImperativeTest,
    ::testing::Values(
        ImperativeCase{"plain_is_the_root", kCey, {}, kCey},
        ImperativeCase{"polite_dead_after_short", kCey, Polite(), tam({170, 234, 140, 187, 131, 232, 156})},
        ImperativeCase{"polite_dead_after_long", tam({240, 163, 152}), Polite(), tam({240, 163, 188, 131, 232, 156})},
        ImperativeCase{"polite_i", tam({240, 174}), Polite(), tam({240, 174, 187, 131, 232, 156})},
        ImperativeCase{"polite_a", tam({239, 236}), Polite(), tam({239, 236, 131, 232, 156})},
        ImperativeCase{"polite_u", tam({171, 240, 178}), Polite(), tam({171, 240, 178, 131, 232, 156})},
        // A long final vowel has no polite rule: the form is empty.
        ImperativeCase{"polite_long_vowel", tam({245, 163}), Polite(), ""},
        ImperativeCase{"strong_plain", tam({245, 163, 155}), ImperativeArgs{.InTrans = 1},
                       tam({245, 163, 155, 136, 182})},
        ImperativeCase{"continuous", kCey, ImperativeArgs{.Conti = 1},
                       tam({170, 234, 140, 182, 170, 232, 163, 135, 180, 32, 222, 188})},
        ImperativeCase{"perfect", kCey, ImperativeArgs{.Perfect = 1}, tam({170, 234, 140, 70, 188})},
        ImperativeCase{"perfect_continuous_polite", kCey, ImperativeArgs{.Conti = 1, .Perfect = 1, .Resp = 1},
                       tam({170, 234, 140, 182, 170, 232, 163, 135, 180, 32, 222, 188, 137, 70, 188, 131, 232, 156})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticipleTest, ImperativeTrimsTheRootAndTakesIruForAnAspect) {
  std::string root = " " + kCey + " ";
  ImperativeArgs plain;
  GetComm(generator, root, plain);
  EXPECT_EQ(root, kCey);

  ImperativeArgs aspect{.Conti = 1};
  GetComm(generator, root, aspect);
  EXPECT_EQ(root, tam({222, 188}));
}

TEST_F(ParticipleTest, InfinitiveWithUm) {
  std::string root = kCey;
  EXPECT_EQ(Codes(InfinitiveUmForm(generator, root, 0)), Codes(tam({170, 234, 140, 187, 139})));
  // Strong: the caller's word becomes the strong stem vaa zh t tu first.
  std::string strong = tam({245, 163, 155});
  InfinitiveUmForm(generator, strong, 1);
  EXPECT_EQ(Codes(strong), Codes(tam({245, 163, 155, 136, 182})));
}

TEST_F(ParticipleTest, ThirdPersonPreview) {
  std::string word = tam({240, 174});
  EXPECT_EQ(Codes(ThirdPersonPreview(generator, word, word, 7, 0)), Codes(tam({240, 174, 138, 240, 245, 161})));
  // Slot 2 builds on the strong past of the meaning: pa tti t tee n gives pa tti t + a va n.
  std::string again = tam({240, 174});
  EXPECT_EQ(Codes(ThirdPersonPreview(generator, again, again, 2, 0)), Codes(tam({240, 174, 136, 238, 245, 161})));
}

}  // namespace
}  // namespace orunel::testing
