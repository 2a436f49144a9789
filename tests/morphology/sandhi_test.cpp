/*
 * Checks Tamil_Concat, which joins two forms with the sound changes at their boundary, and Santhi,
 * which adds the consonant a following form calls for to the end of a first form. Tamil_Concat
 * trims both arguments in place and can rewrite the second, so each case works on copies. An empty
 * result marks a join it refuses, such as a single dead letter before another form or an empty
 * first form. Santhi writes its result back into its first argument as well as returning it.
 */
#include "morphology/sandhi.h"

#include <gtest/gtest.h>

#include "support/tam_codes.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

using testing::Codes;

// One join to check: a readable label, the two forms and the expected result.
struct JoinCase {
  const char* reading;
  std::string first;
  std::string second;
  std::string expected;
};

// Both forms are copied before each call, because Tamil_Concat changes its arguments and the table
// rows are const.
void ExpectJoins(const JoinCase* begin, const JoinCase* end) {
  for (const JoinCase* c = begin; c != end; ++c) {
    std::string first = c->first;
    std::string second = c->second;
    EXPECT_EQ(Codes(Tamil_Concat(first, second)), Codes(c->expected)) << c->reading;
  }
}

// The pronouns e tu, a tu and i tu each have their own join with um, and a form that already ends
// in um gets no second one.
TEST(TamilConcat, FixedJoins) {
  const JoinCase cases[] = {
      {"e tu + u m -> e nd ta", tam({226, 182}), tam({224, 139}), tam({226, 137, 238})},
      {"a tu + u m -> a tu vu m", tam({220, 182}), tam({224, 139}), tam({220, 182, 190, 139})},
      {"i tu + u m -> i tu vu m", tam({222, 182}), tam({224, 139}), tam({222, 182, 190, 139})},
      {"ka lu m + u m: already ends in um", tam({232, 189, 139}), tam({224, 139}), tam({232, 189, 139})},
      {"empty first form", "", tam({232}), ""},
  };
  ExpectJoins(std::begin(cases), std::end(cases));
}

// After kaa ka the um is rewritten in the caller's second form, and the result is the first form
// followed by that rewritten second form.
TEST(TamilConcat, KaaKaWithUmRewritesTheSecondForm) {
  std::string first = tam({240, 163, 240, 232, 163, 232});  // paa pa kaa ka
  std::string second = tam({224, 139});
  EXPECT_EQ(Codes(Tamil_Concat(first, second)), Codes(tam({240, 163, 240, 232, 163, 232, 190, 139})));
  EXPECT_EQ(Codes(second), Codes(tam({190, 139})));
}

// Both arguments come back without their blanks, and the join adds one code between them, as in
// the pa la + ka la case below.
TEST(TamilConcat, TrimsBothArguments) {
  std::string first = " " + tam({240, 244}) + " ";
  std::string second = "  " + tam({232, 244});
  EXPECT_EQ(Codes(Tamil_Concat(first, second)), Codes(tam({240, 244, 130, 232, 244})));
  EXPECT_EQ(Codes(first), Codes(tam({240, 244})));
  EXPECT_EQ(Codes(second), Codes(tam({232, 244})));
}

// A dead final before a vowel doubles after a short first letter (ka l + ai) but not after a long
// one; a vowel final takes a glide or gives way, and a single dead letter is refused.
TEST(TamilConcat, ConsonantBeforeVowel) {
  const JoinCase cases[] = {
      {"ka l + ai: short first letter doubles", tam({232, 153}), tam({228}), tam({232, 153, 172, 244})},
      {"paa l + ai: long first letter", tam({240, 163, 153}), tam({228}), tam({240, 163, 172, 244})},
      {"ka ta l + ai", tam({232, 238, 153}), tam({228}), tam({232, 238, 172, 244})},
      {"k + a: one dead letter", tam({130}), tam({220}), ""},
      {"kaa + a: glide va", tam({232, 163}), tam({220}), tam({232, 163, 245})},
      {"ka li + aa: glide ya", tam({232, 76}), tam({221}), tam({232, 76, 242, 163})},
      {"ka sa + ai: grantha takes va", tam({232, 250}), tam({228}), tam({232, 250, 172, 245})},
      {"ka la + ai: the final vowel gives way", tam({232, 244}), tam({228}), tam({232, 172, 244})},
  };
  ExpectJoins(std::begin(cases), std::end(cases));
}

// Whether a dead final doubles before a consonant-vowel depends on the letter and on what comes
// next: ll and i n double, l does not, and nothing doubles before the kirru forms.
TEST(TamilConcat, DeadConsonantBeforeConsonantVowel) {
  const JoinCase cases[] = {
      {"k + ka: one dead letter", tam({130}), tam({232}), ""},
      {"paa l + ka: two letters", tam({240, 163, 153}), tam({232, 244}), tam({240, 163, 153, 232, 244})},
      {"ka la m + ki rru", tam({232, 244, 139}), tam({65, 193}), tam({232, 244, 139, 65, 193})},
      {"ka la m + ka la: unit of three", tam({232, 244, 139}), tam({232, 244}),
       tam({232, 244, 139, 232, 244})},
      {"paa va ll + ka la: a ll doubles", tam({240, 163, 245, 156}), tam({232, 244}),
       tam({240, 163, 245, 156, 130, 232, 244})},
      {"paa va l + ka la: a l does not", tam({240, 163, 245, 153}), tam({232, 244}),
       tam({240, 163, 245, 153, 232, 244})},
      {"paa ti n + ka la: i n doubles", tam({240, 163, 70, 161}), tam({232, 244}),
       tam({240, 163, 70, 161, 130, 232, 244})},
      {"paa ti n + ki n rru: never before kirru", tam({240, 163, 70, 161}), tam({65, 161, 193}),
       tam({240, 163, 70, 161, 65, 161, 193})},
  };
  ExpectJoins(std::begin(cases), std::end(cases));
}

// After a vowel final the first consonant of the second form may double: k after a, any consonant
// after i, and k after r u, but not p or t after a.
TEST(TamilConcat, OtherPairings) {
  const JoinCase cases[] = {
      {"pa la + ka la: k doubles after a", tam({240, 244}), tam({232, 244}), tam({240, 244, 130, 232, 244})},
      {"pa la + pa la: no doubling", tam({240, 244}), tam({240, 244}), tam({240, 244, 240, 244})},
      {"pa la + ta: no doubling", tam({240, 244}), tam({238}), tam({240, 244, 238})},
      {"paa ru + ka: r u takes k", tam({240, 163, 188}), tam({232}), tam({240, 163, 188, 130, 232})},
      {"pa ti + ta: i doubles any consonant", tam({240, 70}), tam({238}), tam({240, 70, 136, 238})},
      {"pa ti + ki rru", tam({240, 70}), tam({65, 193}), tam({240, 70, 65, 193})},
      {"pa ti + m: dead consonant appended", tam({240, 70}), tam({139}), tam({240, 70, 139})},
      {"paa k ku + ko nn ttu", tam({240, 163, 130, 176}), tam({170, 232, 163, 135, 180}),
       tam({240, 163, 130, 176, 130, 170, 232, 163, 135, 180})},
      {"paa rr rru + ko nn ttu", tam({240, 163, 159, 193}), tam({170, 232, 163, 135, 180}),
       tam({240, 163, 159, 193, 130, 170, 232, 163, 135, 180})},
      {"paa ku + ko nn ttu", tam({240, 163, 176}), tam({170, 232, 163, 135, 180}),
       tam({240, 163, 176, 170, 232, 163, 135, 180})},
      {"vaa zh + t tu", tam({245, 163, 155}), tam({136, 182}), tam({245, 163, 155, 136, 182})},
  };
  ExpectJoins(std::begin(cases), std::end(cases));
}

TEST(TamilConcat, SecondFormWithoutLetterIsAppendedDirectly) {
  // After a letter with i the first consonant of the second form would double; a second form
  // with no consonant (empty, a digit, a vowel) has none, and nothing but the two forms appears.
  const JoinCase cases[] = {
      {"pa ti + empty", tam({240, 70}), "", tam({240, 70})},
      {"pa ti + digit", tam({240, 70}), "5", tam({240, 70, 53})},
      {"i + a", tam({222}), tam({220}), tam({222, 220})},
  };
  ExpectJoins(std::begin(cases), std::end(cases));
}

// A participle ending in a dead y takes the doubled k before ko nn ttu, as the continuous is
// written: poo y k ko nn ttu; other second forms after a dead y stay as they were.
TEST(TamilConcat, DeadYBeforeKonnttuDoublesK) {
  const JoinCase cases[] = {
      {"poo y + ko nn ttu", *UnicodeToTam("போய்"), *UnicodeToTam("கொண்டு"), *UnicodeToTam("போய்க்கொண்டு")},
      {"aa y + ko nn ttu", *UnicodeToTam("ஆய்"), *UnicodeToTam("கொண்டு"), *UnicodeToTam("ஆய்க்கொண்டு")},
      {"naa y + ka ll", *UnicodeToTam("நாய்"), *UnicodeToTam("கள்"), *UnicodeToTam("நாய்கள்")},
  };
  ExpectJoins(std::begin(cases), std::end(cases));
}

// A consonant is added after ka la before k, c, t and p, and after the dead y, r and zh shown;
// before tt and rr, after a tu, e tu, i tu or another dead consonant, and before an empty form
// nothing is added, and an empty first form stays empty.
TEST(Santhi, DoublesBeforeKCTP) {
  const struct {
    const char* reading;
    std::string pre;
    std::string suf;
    std::string expected;
  } cases[] = {
      {"ka la + ka", tam({232, 244}), tam({232, 244}), tam({232, 244, 130})},
      {"ka la + pa", tam({232, 244}), tam({240, 244}), tam({232, 244, 138})},
      {"ka la + ci", tam({232, 244}), tam({67}), tam({232, 244, 132})},
      {"ka la + ta", tam({232, 244}), tam({238}), tam({232, 244, 136})},
      {"ka la + tta: never before tt", tam({232, 244}), tam({236}), tam({232, 244})},
      {"ka la + rra: never before rr", tam({232, 244}), tam({248}), tam({232, 244})},
      {"a tu + ka", tam({220, 182}), tam({232}), tam({220, 182})},
      {"e tu + ka", tam({226, 182}), tam({232}), tam({226, 182})},
      {"i tu + ka", tam({222, 182}), tam({232}), tam({222, 182})},
      {"kaa y + ka", tam({232, 163, 140}), tam({232}), tam({232, 163, 140, 130})},
      {"paa r + pa", tam({240, 163, 152}), tam({240}), tam({240, 163, 152, 138})},
      {"vaa zh + ta", tam({245, 163, 155}), tam({238}), tam({245, 163, 155, 136})},
      {"paa l + ka: other dead consonant", tam({240, 163, 153}), tam({232}), tam({240, 163, 153})},
      {"ka la + empty", tam({232, 244}), "", tam({232, 244})},
      {"empty + ka", "", tam({232}), ""},
  };
  // The first form is copied because Santhi writes into it, and the second check reads it back
  // after the call.
  for (const auto& c : cases) {
    std::string pre = c.pre;
    std::string suf = c.suf;
    EXPECT_EQ(Codes(Santhi(pre, suf)), Codes(c.expected)) << c.reading;
    EXPECT_EQ(Codes(pre), Codes(c.expected)) << c.reading << ": written back";
  }
}

}  // namespace
}  // namespace orunel
