/*
 * Checks the endings con1 gives by the subject's person, number and gender: a predicate adjective
 * before the copula or an auxiliary, an adjective before a verb, "from" by what follows it, and a
 * past verb for the generator. Each table row starts from a fresh TranslationContext, sets at most
 * one preference option, the subject class and the Word flags SubjectAnd, PluralGender and
 * TheySeen, then compares the Tamil form. A row's option name is matched by string to the Options
 * field it sets.
 */
#include "engine/support/word_fixture.h"

namespace orunel::testing {
namespace {

// "good" before the copula takes the ending of the subject's person, number and gender.
TEST_F(WordTest, PredicateAdjectiveEndingBySubjectClassAndPreference) {
  // subjectAnd and theySeen turn their flag on only when they are -1; pluralGender is copied as it
  // stands.
  struct Case {
    int subjectClass;
    const char* option;
    int value;
    int subjectAnd, pluralGender, theySeen;
    const char* expected;
  };
  // In class 7, PluralGender 2 gives the neuter plural and 1 the rational plural. TheySeen alone
  // gives the neuter plural unless OThey is set, and none of these gives the honorific singular.
  const Case cases[] = {
      {1, "OFPer", 1, 0, 0, 0, "நல்லவனாக"},  // I: van whatever OFPer says
      {2, "", 0, 0, 0, 0, "நல்லவர்களாக"},       {3, "", 0, 0, 0, 0, "நல்லவனாக"},
      {3, "OSPer", 1, 0, 0, 0, "நல்லவளாக"},    {3, "OYou", 1, 0, 0, 0, "நல்லவராக"},
      {3, "", 0, -1, 0, 0, "நல்லவர்களாக"},      {5, "", 0, 0, 0, 0, "நல்லவனாக"},
      {5, "OHe", 1, 0, 0, 0, "நல்லவராக"},      {6, "", 0, 0, 0, 0, "நல்லவளாக"},
      {6, "OShe", 1, 0, 0, 0, "நல்லவராக"},     {7, "", 0, 0, 2, 0, "நல்லவைகளாக"},
      {7, "", 0, 0, 1, 0, "நல்லவர்களாக"},       {7, "", 0, 0, 0, -1, "நல்லவைகளாக"},
      {7, "OThey", 1, 0, 0, -1, "நல்லவர்களாக"}, {7, "", 0, 0, 0, 0, "நல்லவராக"},
      {8, "", 0, 0, 0, 0, "நல்லதாக"},          {11, "", 0, 0, 0, 0, "நல்லாக"},
  };
  for (const Case& c : cases) {
    // A fresh context per row keeps the option one row sets from carrying into the next.
    context_ = TranslationContext{};
    if (std::string(c.option) == "OFPer") context_.Options.OFPer = c.value;
    if (std::string(c.option) == "OSPer") context_.Options.OSPer = c.value;
    if (std::string(c.option) == "OYou") context_.Options.OYou = c.value;
    if (std::string(c.option) == "OHe") context_.Options.OHe = c.value;
    if (std::string(c.option) == "OShe") context_.Options.OShe = c.value;
    if (std::string(c.option) == "OThey") context_.Options.OThey = c.value;
    context_.Clause.SubjectClass = c.subjectClass;
    context_.Word.SubjectAnd = c.subjectAnd == -1;
    context_.Word.PluralGender = c.pluralGender;
    context_.Word.TheySeen = c.theySeen == -1;
    // Part 2 before "is" is the predicate position that takes the person ending with ஆக.
    const std::string tamil = Con1("good", "is", 2, false);
    EXPECT_EQ(tamil, T(c.expected)) << "class " << c.subjectClass << " " << c.option << ": got " << U(tamil);
  }
}

TEST_F(WordTest, PluralSubjectMakesThePredicateAdjectivePlural) {
  context_.Clause.SubjectClass = 5;
  context_.Word.PluralMarked = 2;
  EXPECT_TAMIL(Con1("good", "is", 2, false), "நல்லவர்களாக");
  // PluralMarked 2 lifts class 5 to the plural class 7 with PluralGender 1 before the ending is
  // chosen, giving the rational plural.
  EXPECT_EQ(context_.Clause.SubjectClass, 7);
  EXPECT_EQ(context_.Word.PluralGender, 1);
}

// An adjective in ஆன says a state before the copula as its stem and ஆக, for any subject (அவன்
// உயரமாக இருக்கிறான், not உயரமானவனாக); a thing takes the adjective's adverb where the dictionary
// has one; any other adjective keeps the subject's ending (நல்லதாக).
TEST_F(WordTest, PredicateAdjectiveInAanSaysItsState) {
  struct Case {
    const char* adjective;
    int subjectClass;
    const char* expected;
  };
  // tall takes உயரமாக in every class; in class 8 fast turns to its adverb, while good keeps the
  // thing ending நல்லதாக.
  const Case cases[] = {
      {"tall", 5, "உயரமாக"}, {"tall", 1, "உயரமாக"}, {"tall", 7, "உயரமாக"},
      {"tall", 8, "உயரமாக"}, {"fast", 8, "வேகமாக"}, {"good", 8, "நல்லதாக"},
  };
  for (const Case& c : cases) {
    context_ = TranslationContext{};
    context_.Clause.SubjectClass = c.subjectClass;
    const std::string tamil = Con1(c.adjective, "is", 2, false);
    EXPECT_EQ(tamil, T(c.expected)) << c.adjective << " class " << c.subjectClass << ": got " << U(tamil);
  }
}

// Before "will" instead of "is", the adjective takes a noun form ending in the subject's person
// rather than the state in ஆக: class 8 gives உயரமானவைகள், class 6 gives உயரமானவள்.
TEST_F(WordTest, PredicateAdjectiveBeforeAnAuxiliary) {
  context_.Clause.SubjectClass = 8;
  EXPECT_TAMIL(Con1("tall", "will", 2, false), "உயரமானவைகள்");
  context_ = TranslationContext{};
  context_.Clause.SubjectClass = 6;
  EXPECT_TAMIL(Con1("tall", "will", 2, false), "உயரமானவள்");
}

TEST_F(WordTest, AdjectiveBeforeAVerbBecomesItsAdverb) {
  context_.Clause.SubjectClass = 5;
  // fast has an adverb sense and turns to வேகமாக before the verb "ate".
  EXPECT_TAMIL(Con1("fast", "ate", 2, false), "வேகமாக");
  // An adjective without an adverb sense stays.
  EXPECT_TAMIL(Con1("tall", "ate", 2, false), "உயரமான");
}

// Before a word whose vid, nid, evid and pid are all 0 (an adjective too) "from" takes vandta.
TEST_F(WordTest, FromBeforeTheCopulaOrANoun) {
  context_.Clause.SubjectClass = 5;
  // Before the copula "from" takes vandtu, before a noun or an adjective vandta, and before the
  // verb "ate" it stays plain இருந்து.
  EXPECT_TAMIL(Con1("from", "is", 1, false), "இருந்து வந்து");
  EXPECT_TAMIL(Con1("from", "school", 1, false), "இருந்து வந்த");
  EXPECT_TAMIL(Con1("from", "tall", 1, false), "இருந்து வந்த");
  EXPECT_TAMIL(Con1("from", "ate", 1, false), "இருந்து");
}

TEST_F(WordTest, PersonNumberAndGenderForTheGenerator) {
  struct Case {
    int subjectClass;
    const char* option;
    int value;
    int subjectAnd, pluralGender, theySeen;
    const char* expected;  // "went"
  };
  // Classes 0 and 8 both give the neuter போனது. OYou or SubjectAnd makes class 3 plural, and class
  // 7 chooses as the adjective table does.
  const Case cases[] = {
      {0, "", 0, 0, 0, 0, "போனது"},     {1, "", 0, 0, 0, 0, "போனேன்"},         {2, "", 0, 0, 0, 0, "போனோம்"},
      {3, "", 0, 0, 0, 0, "போனாய்"},     {3, "OYou", 1, 0, 0, 0, "போனீர்கள்"},    {3, "", 0, -1, 0, 0, "போனீர்கள்"},
      {5, "", 0, 0, 0, 0, "போனான்"},     {5, "OHe", 1, 0, 0, 0, "போனார்"},      {6, "", 0, 0, 0, 0, "போனாள்"},
      {6, "OShe", 1, 0, 0, 0, "போனார்"}, {7, "", 0, 0, 1, 0, "போனார்கள்"},       {7, "", 0, 0, 2, 0, "போயின"},
      {7, "", 0, 0, 0, -1, "போயின"},    {7, "OThey", 1, 0, 0, -1, "போனார்கள்"}, {7, "", 0, 0, 0, 0, "போனார்"},
      {8, "", 0, 0, 0, 0, "போனது"},
  };
  for (const Case& c : cases) {
    context_ = TranslationContext{};
    if (std::string(c.option) == "OYou") context_.Options.OYou = c.value;
    if (std::string(c.option) == "OHe") context_.Options.OHe = c.value;
    if (std::string(c.option) == "OShe") context_.Options.OShe = c.value;
    if (std::string(c.option) == "OThey") context_.Options.OThey = c.value;
    context_.Clause.SubjectClass = c.subjectClass;
    // Tense code 2, the past, is fixed for every row, so only the person, number and gender vary.
    context_.Clause.TenseCode = 2;
    context_.Word.SubjectAnd = c.subjectAnd == -1;
    context_.Word.PluralGender = c.pluralGender;
    context_.Word.TheySeen = c.theySeen == -1;
    const std::string tamil = Con1("went", "", 2);
    EXPECT_EQ(tamil, T(c.expected)) << "class " << c.subjectClass << " " << c.option << ": got " << U(tamil);
  }
}

// With no subject class set, a noun at part 1 leaves LookupMode2 on.
TEST_F(WordTest, LaterConstituentWithoutSubjectKeepsTheLookupRunning) {
  Con1("boy", "", 1);
  EXPECT_TRUE(context_.Word.LookupMode2);
}

}  // namespace
}  // namespace orunel::testing
