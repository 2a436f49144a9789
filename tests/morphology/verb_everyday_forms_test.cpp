// Forms a Tamil reader knows: the first person singular past of common verbs in each class,
// written in Unicode Tamil so the table can be read at a glance. Where the generator's rules give
// a form that differs from everyday Tamil, the row holds the generator's form and says so.
#include <gtest/gtest.h>

#include "tamil/unicode_tamil.h"
#include "verb_test_fixture.h"

namespace orunel::testing {
namespace {

struct EverydayCase {
  const char* root;
  int transitive;
  int spTrans;
  const char* past1s;
};

class EverydayPastTest : public VerbGeneratorTest, public ::testing::WithParamInterface<EverydayCase> {};

TEST_P(EverydayPastTest, FirstPersonSingularPast) {
  const EverydayCase& c = GetParam();
  VerbArgs args;
  args.Tense = VerbTense::Past;
  args.Transitive = c.transitive;
  args.SPTrans = c.spTrans;
  const std::optional<std::string> root = UnicodeToTam(c.root);
  ASSERT_TRUE(root.has_value()) << c.root;
  EXPECT_EQ(TamToUnicode(Verb(*root, args)), c.past1s) << c.root;
}

// Weak class.
INSTANTIATE_TEST_SUITE_P(
    Weak, EverydayPastTest,
    ::testing::Values(EverydayCase{"செய்", 0, 0, "செய்தேன்"}, EverydayCase{"பேசு", 0, 0, "பேசினேன்"},
                      EverydayCase{"எழுது", 0, 0, "எழுதினேன்"}, EverydayCase{"ஓடு", 0, 0, "ஓடினேன்"},
                      EverydayCase{"வாங்கு", 0, 0, "வாங்கினேன்"}, EverydayCase{"நட", 0, 0, "நடந்தேன்"},
                      EverydayCase{"சேர்", 0, 0, "சேர்ந்தேன்"}, EverydayCase{"வாழ்", 0, 0, "வாழ்ந்தேன்"},
                      EverydayCase{"உண்", 0, 0, "உண்டேன்"}, EverydayCase{"கொல்", 0, 0, "கொன்றேன்"},
                      EverydayCase{"அழு", 0, 0, "அழுதேன்"}, EverydayCase{"எழு", 0, 0, "எழுந்தேன்"},
                      EverydayCase{"கொடு", 0, 0, "கொடுத்தேன்"}, EverydayCase{"காண்", 0, 0, "கண்டேன்"}));

// Strong class, with the causatives it makes of weak roots (ஓடு -> ஓட்டு, மாறு -> மாற்று).
INSTANTIATE_TEST_SUITE_P(
    Strong, EverydayPastTest,
    ::testing::Values(EverydayCase{"குடி", 1, 0, "குடித்தேன்"}, EverydayCase{"படி", 1, 0, "படித்தேன்"},
                      EverydayCase{"வை", 1, 0, "வைத்தேன்"}, EverydayCase{"அழை", 1, 0, "அழைத்தேன்"},
                      EverydayCase{"நினை", 1, 0, "நினைத்தேன்"}, EverydayCase{"போடு", 1, 0, "போட்டேன்"},
                      EverydayCase{"விடு", 1, 0, "விட்டேன்"}, EverydayCase{"பெறு", 1, 0, "பெற்றேன்"},
                      EverydayCase{"ஓடு", 1, 0, "ஓட்டினேன்"}, EverydayCase{"மாறு", 1, 0, "மாற்றினேன்"},
                      EverydayCase{"உண்", 1, 0, "ஊட்டினேன்"},
                      // Everyday Tamil says பார்த்தேன்: the rules give that
                      // form only in the special sub-class below.
                      EverydayCase{"பார்", 1, 0, "பார்த்தினேன்"}));

// The special sub-class of the strong class, offered for roots ending in a dead r.
INSTANTIATE_TEST_SUITE_P(StrongSpecial, EverydayPastTest,
                         ::testing::Values(EverydayCase{"பார்", 1, 1, "பார்த்தேன்"},
                                           EverydayCase{"சேர்", 1, 1, "சேர்த்தேன்"}));

// Irregular verbs, from the stored paradigms whatever the class.
INSTANTIATE_TEST_SUITE_P(
    Irregular, EverydayPastTest,
    ::testing::Values(EverydayCase{"வா", 0, 0, "வந்தேன்"}, EverydayCase{"போ", 0, 0, "போனேன்"},
                      EverydayCase{"தா", 0, 0, "தந்தேன்"}, EverydayCase{"சொல்", 0, 0, "சொன்னேன்"},
                      EverydayCase{"கேள்", 0, 0, "கேட்டேன்"}, EverydayCase{"சா", 0, 0, "செத்தேன்"},
                      EverydayCase{"கா", 0, 0, "காத்தேன்"}, EverydayCase{"வில்", 0, 0, "விற்றேன்"},
                      EverydayCase{"நில்", 0, 0, "நின்றேன்"}, EverydayCase{"கல்", 0, 0, "கற்றேன்"},
                      EverydayCase{"வேகு", 0, 0, "வெந்தேன்"}, EverydayCase{"நோகு", 0, 0, "நொந்தேன்"}));

// A weak kutriyalukaram root takes no marker in its past relative participle: everyday Tamil
// says பேசிய and ஓடிய, the rules give பேச and ஓட.
TEST_F(VerbGeneratorTest, WeakKutriyalukaramPastRelativeParticiple) {
  VerbArgs relative;
  relative.Tense = VerbTense::PastRelativeParticiple;
  EXPECT_EQ(TamToUnicode(Verb(*UnicodeToTam("பேசு"), relative)), "பேச");
  EXPECT_EQ(TamToUnicode(Verb(*UnicodeToTam("செய்"), relative)), "செய்த");
}

}  // namespace
}  // namespace orunel::testing
