// The forms built around the conjugation: clause flags, modal and negative forms, passive,
// aspect, multi-word roots and split auxiliaries.
#include <gtest/gtest.h>

#include "morphology/verb_generator.h"
#include "tamil/unicode_tamil.h"
#include "verb_test_fixture.h"

namespace orunel::testing {
namespace {

const std::string kCey = tam({170, 234, 140});

VerbArgs Args(int tense, int person = 1, int cnt = 1, int gender = 1) {
  VerbArgs a;
  a.Tense = tense;
  a.Person = person;
  a.Cnt = cnt;
  a.Gender = gender;
  return a;
}

class ClauseFlagTest : public VerbGeneratorTest {
 protected:
  std::string root = kCey;
};

TEST_F(ClauseFlagTest, ConditionalTakesThePastInAalAndIsConsumed) {
  flags.ConditionalClause = -1;
  VerbArgs args = Args(1, 1, 2);
  EXPECT_EQ(Codes(Tamilverb(generator, root, args)), Codes(tam({170, 234, 140, 238, 163, 153})));
  EXPECT_EQ(flags.ConditionalClause, 0);
  EXPECT_EQ(args.Tense, 2);
  EXPECT_EQ(args.Cnt, 1);
}

TEST_F(ClauseFlagTest, NegatedConditionTakesAavittaal) {
  flags.ConditionalClause = -1;
  flags.NegatedCondition = -1;
  VerbArgs args = Args(3);
  EXPECT_EQ(Codes(Tamilverb(generator, root, args)),
            Codes(tam({170, 234, 140, 242, 163, 77, 134, 236, 163, 153})));
  EXPECT_EQ(flags.ConditionalClause, 0);
  EXPECT_EQ(flags.NegatedCondition, 0);
  EXPECT_EQ(args.Tense, 0);
}

TEST_F(ClauseFlagTest, NegativeTenseUnderAConditionIsTheNegatedCondition) {
  for (int tense : {-1, -3}) {
    flags.ConditionalClause = -1;
    VerbArgs args = Args(tense);
    EXPECT_EQ(Codes(Tamilverb(generator, root, args)),
              Codes(tam({170, 234, 140, 242, 163, 77, 134, 236, 163, 153})));
    EXPECT_EQ(args.Tense, 0);
  }
}

TEST_F(ClauseFlagTest, EvenIfAppendsUmKuuttaAndIsConsumed) {
  flags.ConditionalClause = -1;
  flags.EvenIfClause = -1;
  VerbArgs args = Args(1);
  EXPECT_EQ(Codes(Tamilverb(generator, root, args)),
            Codes(tam({170, 234, 140, 238, 163, 189, 139, 32, 195, 236})));
  EXPECT_EQ(flags.ConditionalClause, 0);
  EXPECT_EQ(flags.EvenIfClause, 0);
}

// A time clause puts போது on the future neuter of every root: the infinitive a regular root's
// future neuter is built on is the generator's own step and leaves the flag to the finite form.
TEST_F(ClauseFlagTest, WhenClauseTakesPootuOnARegularRootAndIsConsumed) {
  const std::string pootu = tam({171, 240, 163, 182});
  for (int tense : {VerbTense::Present, VerbTense::Future}) {
    flags.WhenClause = -1;
    VerbArgs args = Args(tense, 3);
    const std::string form = Tamilverb(generator, root, args);
    ASSERT_GE(form.size(), pootu.size());
    EXPECT_EQ(Codes(form.substr(form.size() - pootu.size())), Codes(pootu)) << tense;
    EXPECT_EQ(flags.WhenClause, 0);
  }
}

// A relative clause's verb is the relative participle in the clause's tense: the past and a
// present aspect the neuter without its tu, a simple present or future the habitual -உம், a
// negative -ஆத. Every person gives the same form, and the flag is used up.
TEST_F(ClauseFlagTest, RelativeClauseTakesTheRelativeParticipleAndIsConsumed) {
  struct Case {
    const char* root;
    int tense;
    int conti;
    const char* form;
  };
  const Case cases[] = {
      {"செய்", VerbTense::Past, 0, "செய்த"},
      {"பேசு", VerbTense::Past, 0, "பேசிய"},
      {"வா", VerbTense::Past, 0, "வந்த"},
      {"செய்", VerbTense::Present, 0, "செய்யும்"},
      {"வா", VerbTense::Future, 0, "வரும்"},
      {"செய்", VerbTense::Negative, 0, "செய்யாத"},
      {"வா", VerbTense::NegativeFuture, 0, "வராத"},
      {"பேசு", VerbTense::Present, 1, "பேசிக்கொண்டு இருக்கிற"},
  };
  for (const Case& c : cases) {
    for (int person : {1, 3}) {
      flags.RelativeClause = -1;
      VerbArgs args = Args(c.tense, person);
      args.Conti = c.conti;
      EXPECT_EQ(TamToUnicode(Verb(*UnicodeToTam(c.root), args)), c.form) << c.root << " " << c.tense;
      EXPECT_EQ(flags.RelativeClause, 0);
    }
  }
}

// A clause that stands for its noun (whoever comes, whatever you want) makes the participle its
// noun: of a person, people or a thing, from the future, the past or the negative, and with ஐ as an object.
// Both flags are used up.
TEST_F(ClauseFlagTest, ParticipialNounOfAPersonOrAThing) {
  struct Case {
    const char* root;
    int tense;
    bool strong;  // படி: படிப்பான், of the strong class
    ParticipialNoun noun;
    const char* form;
  };
  const Case cases[] = {
      {"வா", VerbTense::Present, false, ParticipialNoun::Person, "வருபவர்"},
      {"வா", VerbTense::Future, false, ParticipialNoun::Thing, "வருவது"},
      {"படி", VerbTense::Present, true, ParticipialNoun::Person, "படிப்பவர்"},
      {"படி", VerbTense::Present, true, ParticipialNoun::Thing, "படிப்பது"},
      {"விரும்பு", VerbTense::Present, false, ParticipialNoun::ThingObject, "விரும்புவதை"},
      {"வா", VerbTense::Past, false, ParticipialNoun::Person, "வந்தவர்"},
      {"வா", VerbTense::Past, false, ParticipialNoun::Thing, "வந்தது"},
      {"வா", VerbTense::Past, false, ParticipialNoun::PersonObject, "வந்தவரை"},
      {"செய்", VerbTense::Negative, false, ParticipialNoun::Person, "செய்யாதவர்"},
      {"செய்", VerbTense::Negative, false, ParticipialNoun::Thing, "செய்யாதது"},
      // People: those who came, those who read, those who do not work.
      {"வா", VerbTense::Past, false, ParticipialNoun::People, "வந்தவர்கள்"},
      {"படி", VerbTense::Present, true, ParticipialNoun::People, "படிப்பவர்கள்"},
      {"செய்", VerbTense::Negative, false, ParticipialNoun::People, "செய்யாதவர்கள்"},
  };
  for (const Case& c : cases) {
    flags.RelativeClause = -1;
    flags.Participial = c.noun;
    VerbArgs args = Args(c.tense, 3);
    if (c.strong) args.Transitive = VerbClass::Strong;
    EXPECT_EQ(TamToUnicode(Verb(*UnicodeToTam(c.root), args)), c.form) << c.root << " " << c.tense;
    EXPECT_EQ(flags.RelativeClause, 0);
    EXPECT_EQ(flags.Participial, ParticipialNoun::None);
  }
}

TEST_F(ClauseFlagTest, NestedCallsLeaveTheFlagsSet) {
  flags = {-1, -1, -1};
  VerbArgs args = Args(2, 3);
  args.Auto = true;
  EXPECT_EQ(Codes(Tamilverb(generator, root, args)), Codes(tam({170, 234, 140, 238, 163, 161})));
  EXPECT_EQ(flags.ConditionalClause, -1);
  EXPECT_EQ(flags.NegatedCondition, -1);
  EXPECT_EQ(flags.EvenIfClause, -1);
  EXPECT_EQ(args.Tense, 2);
}

TEST_F(ClauseFlagTest, TheFirstCallWithAutoFalseTakesTheCondition) {
  flags.ConditionalClause = -1;
  VerbArgs first = Args(1);
  Tamilverb(generator, root, first);
  VerbArgs second = Args(1);
  EXPECT_EQ(Codes(Tamilverb(generator, root, second)), Codes(tam({170, 234, 140, 65, 171, 248, 161})));
  EXPECT_EQ(second.Tense, 1);
}

TEST_F(ClauseFlagTest, PurposiveRewritesTheCallersCodes) {
  VerbArgs args = Args(111, 1, 2, 2);
  EXPECT_EQ(Codes(Tamilverb(generator, root, args)), Codes(tam({170, 234, 140, 245, 238, 159, 176})));
  EXPECT_EQ(args.Tense, 3);
  EXPECT_EQ(args.Person, 3);
  EXPECT_EQ(args.Cnt, 1);
  EXPECT_EQ(args.Gender, 1);
}

TEST_F(ClauseFlagTest, NegativeInfinitiveRewritesTenseToZero) {
  VerbArgs args = Args(-111);
  EXPECT_EQ(Codes(Tamilverb(generator, root, args)),
            Codes(tam({170, 234, 140, 242, 163, 241, 76, 188, 130, 232})));
  EXPECT_EQ(args.Tense, 0);
}

TEST_F(ClauseFlagTest, PermissiveLeavesTheRootTrimmed) {
  std::string padded = " " + kCey + " ";
  VerbArgs args = Args(4);
  EXPECT_EQ(Codes(Tamilverb(generator, padded, args)), Codes(tam({170, 234, 140, 242, 244, 163, 139})));
  EXPECT_EQ(padded, kCey);

  std::string empty;
  Tamilverb(generator, empty, args);
  EXPECT_EQ(empty, kCey);
}

struct CompoundCase {
  const char* name;
  std::string root;
  VerbArgs args;
  std::string expected;
};

void PrintTo(const CompoundCase& c, std::ostream* os) {
  *os << c.name;
}

VerbArgs With(VerbArgs a, int transitive, int conti, int perfect, int voice) {
  a.Transitive = transitive;
  a.Conti = conti;
  a.Perfect = perfect;
  a.Voice = voice;
  return a;
}

class CompoundFormTest : public VerbGeneratorTest, public ::testing::WithParamInterface<CompoundCase> {};

TEST_P(CompoundFormTest, BuildsTheForm) {
  const CompoundCase& c = GetParam();
  EXPECT_EQ(Codes(Verb(c.root, c.args)), Codes(c.expected));
}

const std::string kVittu = tam({77, 180});

INSTANTIATE_TEST_SUITE_P(
    Compound, CompoundFormTest,
    ::testing::Values(
        CompoundCase{"negative_future_1s", kCey, Args(-3),
                     tam({170, 234, 140, 242, 241, 163, 134, 171, 236, 161})},
        CompoundCase{"negative_future_3s_neuter", kCey, Args(-3, 3, 1, 4),
                     tam({170, 234, 140, 242, 163, 182})},
        CompoundCase{"prohibitive", kCey, Args(-4), tam({170, 234, 140, 242, 130, 195, 236, 163, 182})},
        CompoundCase{"obligative", kCey, Args(5), tam({170, 234, 140, 242, 171, 245, 135, 180, 139})},
        CompoundCase{"abilitative", kCey, Args(6), tam({170, 234, 140, 242, 186, 174, 187, 139})},
        CompoundCase{"past_abilitative", kCey, Args(7), tam({170, 234, 140, 242, 186, 174, 137, 238, 182})},
        CompoundCase{"negative_abilitative", kCey, Args(-7),
                     tam({170, 234, 140, 242, 186, 174, 242, 77, 153, 172, 244})},
        CompoundCase{"present_negative_abilitative", kCey, Args(-8),
                     tam({170, 234, 140, 242, 186, 174, 242, 163, 182})},
        CompoundCase{"past_obligative", kCey, Args(9),
                     tam({170, 234, 140, 242, 171, 245, 135, 174, 74, 188, 137, 238, 182})},
        CompoundCase{"waived_obligative", kCey, Args(-9),
                     tam({170, 234, 140, 242, 171, 245, 135, 236, 163, 139})},
        CompoundCase{"passive_past_3sm", kCey, With(Args(2, 3), 0, 0, 0, 1),
                     tam({170, 234, 140, 242, 138, 240, 134, 236, 163, 161})},
        CompoundCase{
            "continuous_present_1s", kCey, With(Args(1), 0, 1, 0, 0),
            tam({170, 234, 140, 182, 170, 232, 163, 135, 180, 32, 222, 188, 130, 65, 171, 248, 161})},
        CompoundCase{"perfect_present_1s", kCey, With(Args(1), 0, 0, 1, 0),
                     tam({170, 234, 140, 70, 188, 130, 65, 171, 248, 161})},
        CompoundCase{"perfect_continuous_present_1s", kCey, With(Args(1), 0, 1, 1, 0),
                     tam({170, 234, 140, 182, 170, 232, 163, 135, 180, 32,
                          222, 188, 137, 70,  188, 130, 65,  171, 248, 161})},
        // Only the last word is inflected; the spacing of the others is kept.
        CompoundCase{"multi_word_root", tam({232, 163, 140, 32, 32}) + kCey, Args(2, 3),
                     tam({232, 163, 140, 32, 32, 170, 234, 140, 238, 163, 161})},
        // A final auxiliary is split off and inflected alone: ko ll, pe rru, vi ttu. Unsplit,
        // pa rra pe rru would read as a strict kutriyalukaram and lose its strong class.
        CompoundCase{"split_koll", tam({170, 239, 163, 170, 232, 163, 156}), Args(2, 3),
                     tam({170, 239, 163, 170, 232, 163, 135, 236, 163, 161})},
        CompoundCase{"split_perru", tam({240, 248, 170, 240, 193}), With(Args(2, 3), 1, 0, 0, 0),
                     tam({240, 248, 170, 240, 159, 248, 163, 161})},
        CompoundCase{"split_vittu", tam({170, 234, 140, 182}) + kVittu, With(Args(2, 3), 1, 0, 0, 0),
                     tam({170, 234, 140, 182, 77, 134, 236, 163, 161})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VerbGeneratorTest, PassiveWritesTheStrongClassBack) {
  std::string root = kCey;
  VerbArgs args = With(Args(2, 3), 0, 0, 0, 1);
  args.SPTrans = 1;
  Tamilverb(generator, root, args);
  EXPECT_EQ(args.Transitive, 1);
  EXPECT_EQ(args.SPTrans, 0);
  EXPECT_EQ(args.Voice, 1);
}

TEST_F(VerbGeneratorTest, AspectAndNegativeFutureWriteTheWeakClassBack) {
  std::string root = tam({240, 163, 152});  // paa r
  VerbArgs aspect = With(Args(1), 1, 1, 0, 0);
  Tamilverb(generator, root, aspect);
  EXPECT_EQ(aspect.Transitive, 0);

  VerbArgs weakSpecial = With(Args(1), 0, 1, 0, 0);
  weakSpecial.SPTrans = 1;
  Tamilverb(generator, root, weakSpecial);
  EXPECT_EQ(weakSpecial.SPTrans, 0);

  VerbArgs negative = With(Args(-3), 1, 0, 0, 0);
  negative.SPTrans = 1;
  Tamilverb(generator, root, negative);
  EXPECT_EQ(negative.Transitive, 0);
  EXPECT_EQ(negative.SPTrans, 0);
}

TEST_F(VerbGeneratorTest, ParticipleEndingInKonnttuIsNotGivenItTwice) {
  // ko nn ttu as a root: its participle already ends in ko nn ttu.
  const std::string root = tam({170, 232, 163, 135, 180});
  const std::string form = Verb(root, With(Args(1), 0, 1, 0, 0));
  EXPECT_EQ(form.find(root + root), std::string::npos) << Codes(form);
}

}  // namespace
}  // namespace orunel::testing
