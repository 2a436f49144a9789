#include "engine/support/word_fixture.h"

namespace orunel::testing {
namespace {

// sit has no root in table verb; its forms come from the stored stems:
// one uttkaar, two uttkaaru, three uttkaaru, four uttkaarndtu, five uttkaarndta, inf uttkaara.
class StoredStemTest : public WordTest {
 protected:
  std::string Sit(int tenseCode, int subjectClass, int modalKind = 0, int negation = 0) {
    context_.Clause.TenseCode = tenseCode;
    context_.Clause.SubjectClass = subjectClass;
    context_.Clause.ModalKind = static_cast<ModalKind>(modalKind);
    context_.Clause.Negation = static_cast<Negation>(negation);
    return Con1("sit", "", 2);
  }
};

TEST_F(StoredStemTest, FormsByTenseCode) {
  struct Case {
    int tenseCode, subjectClass, modalKind, negation, OSPCmd;
    const char* expected;
  };
  const Case cases[] = {
      {1, 5, 0, 0, 0, "உட்காருகிறான்"},
      {1, 1, 0, 0, 0, "உட்காருகிறேன்"},
      {1, 3, 0, 0, 0, "உட்கார்"},  // the imperative stem
      {1, 3, 0, 0, 1, "உட்காருகிறாய்"},
      {2, 5, 0, 0, 0, "உட்கார்ந்தான்"},
      {2, 6, 0, 0, 0, "உட்கார்ந்தாள்"},
      {2, 3, 0, 0, 0, "உட்கார்ந்தாய்"},
      {2, 5, 0, 111, 0, "உட்காரவில்லை"},
      {3, 5, 0, 0, 0, "உட்காரலாம்"},
      {4, 1, 0, 0, 0, "உட்காருவேன்"},  // "I will sit" in a statement is the future
      {3, 5, 2, 0, 0, "உட்கார வேண்டும்"},
      {3, 5, 2, 111, 0, "உட்காரக்கூடாது"},
      {4, 5, 0, 111, 0, "உட்காரமாட்டான்"},
      // The neuter future and negative future come from the infinitive (uttkaara): -um and -aatu.
      {4, 8, 0, 111, 0, "உட்காராது"},
      {4, 8, 0, 0, 0, "உட்காரும்"},
      {4, 5, 0, 0, 0, "உட்காருவான்"},
      {6, 5, 0, 0, 0, "உட்கார்ந்துகொண்டு இருந்தான்"},
      {10, 5, 0, 0, 0, "உட்கார்ந்திருந்தான்"},
      {14, 5, 0, 111, 0, "உட்கார்ந்துகொண்டிருந்து இருந்திருக்க மாட்டான்"},
      {21, 5, 0, 111, 0, "உட்காரப்படவில்லை"},
      {23, 5, 0, 0, 0, "உட்காரப்படலாம்"},
  };
  for (const Case& c : cases) {
    context_ = TranslationContext{};
    context_.Options.OSPCmd = c.OSPCmd;
    const std::string form = Sit(c.tenseCode, c.subjectClass, c.modalKind, c.negation);
    EXPECT_EQ(form, T(c.expected)) << "code " << c.tenseCode << " class " << c.subjectClass << ": got "
                                   << U(form);
  }
}

// A clause a condition or a time opened: the stored stems give the form the generator gives its
// verbs, and the mark is spent on it, not left for the next clause's verb.
TEST_F(StoredStemTest, AConditionOrATimeTakesItsFormAndSpendsItsMark) {
  struct Case {
    int tenseCode, negation;
    ClauseFlags flags;
    const char* expected;
  };
  ClauseFlags condition;
  condition.ConditionalClause = -1;
  ClauseFlags unless = condition;
  unless.NegatedCondition = -1;
  ClauseFlags evenIf = condition;
  evenIf.EvenIfClause = -1;
  ClauseFlags though = condition;
  though.ConcessionClause = -1;
  ClauseFlags when;
  when.WhenClause = -1;
  const Case cases[] = {
      {1, 0, condition, "உட்கார்ந்தால்"},       // the past stem with -ஆல்
      {1, 111, condition, "உட்காராவிட்டால்"},  // denied: the infinitive with -ஆவிட்டால்
      {1, 0, unless, "உட்காராவிட்டால்"},      {1, 0, evenIf, "உட்கார்ந்தாலும் கூட"},
      {1, 0, though, "உட்கார்ந்தாலும்"},       {1, 0, when, "உட்காரும்போது"},  // the neuter future with போது
      {2, 0, when, "உட்கார்ந்தபோது"},                                       // the past stem with போது
  };
  for (const Case& c : cases) {
    context_ = TranslationContext{};
    context_.Flags = c.flags;
    EXPECT_EQ(U(Sit(c.tenseCode, 5, 0, c.negation)), c.expected) << c.expected;
    EXPECT_EQ(context_.Flags.ConditionalClause, 0) << c.expected;
    EXPECT_EQ(context_.Flags.NegatedCondition, 0) << c.expected;
    EXPECT_EQ(context_.Flags.EvenIfClause, 0) << c.expected;
    EXPECT_EQ(context_.Flags.ConcessionClause, 0) << c.expected;
    EXPECT_EQ(context_.Flags.WhenClause, 0) << c.expected;
  }
}

TEST_F(StoredStemTest, TheFirstPersonKeepsThePermissiveOutsideAStatement) {
  // "shall I sit?" and "let me sit" ask leave: the permissive, not the future.
  for (const Mood mood : {Mood::AuxQuestion, Mood::LetUs}) {
    context_ = TranslationContext{};
    context_.Clause.Mood = mood;
    EXPECT_EQ(U(Sit(4, 1)), "உட்காரலாம்") << static_cast<int>(mood);
  }
}

TEST_F(StoredStemTest, ObligativeMarksTheTenseCode) {
  Sit(3, 5, 2);
  // 50 from the stored stems, then 30 with the passive voice and 5 (obligative) as the verb
  // setting is normalised.
  EXPECT_EQ(context_.Clause.TenseCode, 5);
}

TEST_F(StoredStemTest, NeuterPluralPresentTakesItsOwnStem) {
  context_.Word.TheySeen = true;  // "they", non-rational by default: neuter plural
  EXPECT_TAMIL(Sit(1, 7), "உட்காருகின்றன");
}

TEST_F(StoredStemTest, ParticiplesFromTheStoredStems) {
  context_.Clause.SubjectClass = 5;
  EXPECT_TAMIL(Con1("sit", "boy", 1, false), "உட்காரும்");
  context_ = TranslationContext{};
  EXPECT_TAMIL(Con1("sit", "", 0), "உட்காருவது");
}

}  // namespace
}  // namespace orunel::testing
