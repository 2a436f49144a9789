// The endings of a clause that a condition, a cause or a time opens, as the generator and the
// engine's fixed predicates take them: each ending on the forms it is made for, and the forms that
// take none (a stem that ends in a vowel sign, a present that is not in -க்கிறது).
#include "morphology/clause_endings.h"

#include <gtest/gtest.h>

#include "support/tam_from_unicode.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

using testing::Tam;

TEST(ClauseEndingsTest, TheConditionJoinsAStemInA) {
  const struct {
    const char* stem;
    bool denied;
    ConditionKind kind;
    const char* form;  // "" where the stem takes no such ending
  } cases[] = {
      {"வந்த", false, ConditionKind::Plain, "வந்தால்"},
      {"வந்த", false, ConditionKind::Concession, "வந்தாலும்"},
      {"வந்த", false, ConditionKind::EvenIf, "வந்தாலும் கூட"},
      {"வர", true, ConditionKind::Plain, "வராவிட்டால்"},
      {"வர", true, ConditionKind::Concession, "வராவிட்டாலும்"},
      {"தேவைப்பட", true, ConditionKind::EvenIf, "தேவைப்படாவிட்டாலும் கூட"},
      {"ஆன", false, ConditionKind::Plain, "ஆனால்"},
      {"தேவை", false, ConditionKind::Plain, ""},  // ends in the sign ை
      {"ஆகு", true, ConditionKind::Plain, ""},
      {"", false, ConditionKind::Plain, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TamToUnicode(ConditionOnStem(Tam(c.stem), c.denied, c.kind)), c.form) << c.stem;
}

TEST(ClauseEndingsTest, ThePastNeuterGivesItsParticipleToTimeAndCause) {
  EXPECT_TRUE(EndsInNeuterTu(Tam("தேவைப்பட்டது")));
  EXPECT_FALSE(EndsInNeuterTu(Tam("தேவை")));
  EXPECT_FALSE(EndsInNeuterTu(Tam("இருந்தன")));
  EXPECT_EQ(TamToUnicode(WithPothu(PastParticipleOfNeuter(Tam("தேவைப்பட்டது")))), "தேவைப்பட்டபோது");
  EXPECT_EQ(TamToUnicode(WithCauseTaal(PastParticipleOfNeuter(Tam("இருந்தது")))), "இருந்ததால்");
}

TEST(ClauseEndingsTest, TheFutureInUmTakesPothu) {
  const struct {
    const char* form;
    bool endsInUm;
  } cases[] = {
      {"தேவைப்படும்", true}, {"இருக்கும்", true},    {"பசிக்கும்", true},
      {"உம்", false},  // the vowel itself, no sign
      {"தேவை", false},     {"இருக்கிறது", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EndsInUm(Tam(c.form)), c.endsInUm) << c.form;
  EXPECT_EQ(TamToUnicode(WithPothu(Tam("இருக்கும்"))), "இருக்கும்போது");
}

TEST(ClauseEndingsTest, APresentInKkirathuHasItsFutureInKkum) {
  EXPECT_EQ(TamToUnicode(FutureOfKkirathu(Tam("பசிக்கிறது"))), "பசிக்கும்");
  EXPECT_EQ(TamToUnicode(FutureOfKkirathu(Tam("தாகமாக இருக்கிறது"))), "தாகமாக இருக்கும்");
  EXPECT_EQ(FutureOfKkirathu(Tam("வருகிறது")), "");
  EXPECT_EQ(FutureOfKkirathu(Tam("பசித்தது")), "");
}

TEST(ClauseEndingsTest, AnAdverbInAakaAfterAConsonant) {
  const struct {
    const char* word;
    bool aaka;
  } cases[] = {
      {"நன்றாக", true},   {"அழகாக", true},  {"ஜாக", true}, {"ஆக", false},  // the vowel itself
      {"போக", false},                                                     // -ஓ, not -ஆ
      {"நன்றாகச்", false}, {"படிக்க", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EndsInAaka(Tam(c.word)), c.aaka) << c.word;
}

TEST(ClauseEndingsTest, TheLinkWordsAfterAClauseWithoutAVerbForm) {
  EXPECT_EQ(TamToUnicode(ConditionLink(ConditionKind::Plain)), "என்றால்");
  EXPECT_EQ(TamToUnicode(ConditionLink(ConditionKind::Concession)), "என்றாலும்");
  EXPECT_EQ(TamToUnicode(ConditionLink(ConditionKind::EvenIf)), "என்றாலும் கூட");
  EXPECT_EQ(TamToUnicode(CauseLink()), "என்பதால்");
}

}  // namespace
}  // namespace orunel
