// Recognising the irregular verbs and building their forms from the stored paradigms.
#include "morphology/irregular_verbs.h"

#include <gtest/gtest.h>

#include "morphology/irregular_verb_tables.h"
#include "verb_test_fixture.h"

namespace orunel::testing {
namespace {

// Three roots that several tests reuse, each given as a code list for tam.
const std::string kCollu = tam({170, 234, 163, 153, 189});
const std::string kVaa = tam({245, 163});
const std::string kKal = tam({232, 153});

// Takes the root by value, so the trimming VerbFilter does happens on a copy and the shared
// constants stay unchanged.
std::string Filter(std::string root) {
  return VerbFilter(root);
}

// VerbFilter returns the matched irregular tail with a one-digit count in front of it; letters
// before the tail are dropped, as in the case where a five-code root gives back only its last
// three codes.
TEST(VerbFilterTest, ReportsTheTailWithItsLetterCount) {
  EXPECT_EQ(Filter(kCollu), "3" + kCollu);
  // A longer root ending in kee ll.
  EXPECT_EQ(Filter(tam({170, 240, 163, 153, 189, 171, 232, 156})), "2" + tam({171, 232, 156}));
  EXPECT_EQ(Filter(kVaa), "1" + kVaa);
  EXPECT_EQ(Filter(tam({171, 240, 163})), "1" + tam({171, 240, 163}));
  EXPECT_EQ(Filter(tam({222, 188, 171, 240, 163})), "1" + tam({171, 240, 163}));
  EXPECT_EQ(Filter(tam({170, 234, 163, 153})), "2" + tam({170, 234, 163, 153}));
}

// The tail kKal is reported when it is the whole root; the same codes after another letter give an
// empty result.
TEST(VerbFilterTest, KalOnlyAsAWholeRoot) {
  EXPECT_EQ(Filter(kKal), "2" + kKal);
  EXPECT_EQ(Filter(tam({240, 232, 153})), "");
}

// An empty result means no irregular tail was found; an empty root gives the same.
TEST(VerbFilterTest, TinnuAndRegularRootsAreNotReported) {
  EXPECT_EQ(Filter(tam({70, 161, 194})), "");
  EXPECT_EQ(Filter(tam({170, 234, 140})), "");
  EXPECT_EQ(Filter(""), "");
}

// VerbFilter changes its argument: the blanks around the root are gone after the call.
TEST(VerbFilterTest, TrimsTheRootInPlace) {
  std::string root = " " + kVaa + "  ";
  EXPECT_EQ(VerbFilter(root), "1" + kVaa);
  EXPECT_EQ(root, kVaa);
}

// One paradigm case: the tail passed to SpTamilVerb, the four VerbArgs codes it sets, and the
// expected form, where an empty form means none is built.
struct IrregularCase {
  const char* name;
  std::string tail;
  int tense, person, cnt, gender;
  std::string expected;
};

// gtest calls this to print a failing parameter, so a failure shows the case name rather than raw
// bytes.
void PrintTo(const IrregularCase& c, std::ostream* os) {
  *os << c.name;
}

class SpTamilVerbTest : public ::testing::TestWithParam<IrregularCase> {};

TEST_P(SpTamilVerbTest, BuildsTheStoredForm) {
  const IrregularCase& c = GetParam();
  VerbArgs args;
  args.Tense = c.tense;
  args.Person = c.person;
  args.Cnt = c.cnt;
  args.Gender = c.gender;
  // The copy lets the test check afterwards that SpTamilVerb leaves Tense and Cnt as they were.
  const VerbArgs before = args;
  std::string tail = c.tail;
  EXPECT_EQ(Codes(SpTamilVerb(tail, args)), Codes(c.expected));
  EXPECT_EQ(args.Tense, before.Tense);
  EXPECT_EQ(args.Cnt, before.Cnt);
}

// The last four cases pin down empty results: the code -3, a code above 3 such as 8, and a root
// with no stored paradigm.
INSTANTIATE_TEST_SUITE_P(
    Paradigms, SpTamilVerbTest,
    ::testing::Values(
        IrregularCase{"vaa_past_3sm", kVaa, 2, 3, 1, 1, tam({245, 137, 238, 163, 161})},
        IrregularCase{"collu_future_3s_neuter", kCollu, 3, 3, 1, 4, tam({170, 234, 163, 153, 189, 139})},
        IrregularCase{"collu_present_3pl_neuter", kCollu, 1, 3, 2, 4,
                      tam({170, 234, 163, 153, 65, 161, 248, 249})},
        IrregularCase{"caa_infinitive", tam({234, 163}), 0, 1, 1, 1, tam({234, 163, 232})},
        IrregularCase{"poo_present_1s", tam({171, 240, 163}), 1, 1, 1, 1,
                      tam({171, 240, 163, 65, 171, 248, 161})},
        IrregularCase{"poo_past_1s", tam({171, 240, 163}), 2, 1, 1, 1, tam({171, 240, 163, 171, 249, 161})},
        IrregularCase{"keell_past_1s", tam({171, 232, 156}), 2, 1, 1, 1, tam({171, 232, 134, 171, 236, 161})},
        IrregularCase{"collu_past_1pl", kCollu, 2, 1, 2, 1, tam({170, 234, 163, 161, 171, 249, 163, 139})},
        IrregularCase{"vaa_future_2s", kVaa, 3, 2, 1, 1, tam({245, 188, 245, 163, 140})},
        IrregularCase{"taa_negative", tam({238, 163}), -1, 1, 1, 1, tam({238, 243, 77, 153, 172, 244})},
        IrregularCase{"kaa_negative_infinitive", tam({232, 163}), -111, 1, 1, 1,
                      tam({232, 163, 130, 232, 163, 241, 76, 188, 130, 232})},
        IrregularCase{"tinnu_present_3sf", tam({70, 161, 194}), 1, 3, 1, 2,
                      tam({70, 161, 65, 248, 163, 156})},
        // The past relative participle is the stored one; a code above 3 has no form.
        IrregularCase{"vaa_past_relative_participle", kVaa, -2, 1, 1, 1, tam({245, 137, 238})},
        IrregularCase{"vaa_negative_future", kVaa, -3, 1, 1, 1, ""},
        IrregularCase{"vaa_code_above_three", kVaa, 8, 1, 1, 1, ""},
        IrregularCase{"no_paradigm", tam({170, 234, 140}), 2, 1, 1, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The table must hold exactly 14 paradigms, the first two with the same slot 1, and every paradigm
// needs a root and both present stems.
TEST(IrregularTablesTest, EveryRootHasTwelveSlotsAndCollShareOneParadigm) {
  const auto paradigms = IrregularParadigms();
  ASSERT_EQ(paradigms.size(), 14u);
  EXPECT_EQ(paradigms[0].slot[1].str(), paradigms[1].slot[1].str());
  for (const IrregularParadigm& p : paradigms) {
    EXPECT_FALSE(p.root.empty());
    EXPECT_FALSE(p.slot[ParadigmSlot::PresentStem].empty()) << Codes(p.root.str());
    EXPECT_FALSE(p.slot[ParadigmSlot::PresentStemPluralNeuter].empty()) << Codes(p.root.str());
  }
}

// Through the generator, letters in front of the tail stay and the tail is conjugated.
TEST_F(VerbGeneratorTest, CompoundEndingInAnIrregularVerbIsInflectedAsIt) {
  // Tense 2 with person 3 is the pairing the vaa_past_3sm case uses; on the compound root the
  // letters in front stay and only the tail is conjugated.
  VerbArgs past;
  past.Tense = 2;
  past.Person = 3;
  // ti rumpi vaa (come back): ti ru m pi + va nd taa n
  EXPECT_EQ(Codes(Verb(tam({70, 188, 139, 72, 245, 163}), past)),
            Codes(tam({70, 188, 139, 72, 245, 137, 238, 163, 161})));
  // Tense -2 gives the stored past relative participle on the same compound.
  VerbArgs relative;
  relative.Tense = -2;
  EXPECT_EQ(Codes(Verb(tam({70, 188, 139, 72, 245, 163}), relative)),
            Codes(tam({70, 188, 139, 72, 245, 137, 238})));
}

}  // namespace
}  // namespace orunel::testing
