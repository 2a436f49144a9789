#include "engine/support/word_fixture.h"
#include "morphology/participles.h"
#include "morphology/verb_generator.h"

namespace orunel::testing {
namespace {

class VerbTest : public WordTest {
 protected:
  // The last word of the verb group, conjugated for a subject of the given class.
  std::string FiniteVerb(const std::string& word, int subjectClass) {
    context_.Clause.SubjectClass = subjectClass;
    return Con1(word, "", 2);
  }
  std::string Generated(const std::string& root, VerbArgs args) {
    VerbGenerator generator(dictionary(), context_.Flags);
    return Tamilverb(generator, T(root), args);
  }
};

// The clause tense code, rewritten in place into the generator's tense.
TEST_F(VerbTest, TenseCodeBecomesTheGeneratorsTense) {
  struct Case {
    int tenseCode, modalKind, subjectClass, mayModal, negation, expected;
  };
  const Case cases[] = {
      {1, 0, 5, 0, 0, 1},
      {2, 0, 5, 0, 0, 2},
      {3, 0, 1, 0, 0, 3},
      {3, 0, 5, 0, 0, 4},
      {4, 0, 5, 0, 0, 3},
      {3, 0, 5, -1, 0, 3},
      {4, 0, 5, -1, 0, 4},
      {4, 0, 1, 0, 0, 3},
      {4, 0, 1, -1, 0, 4},
      {3, 1, 5, 0, 0, 3},
      {4, 1, 5, 0, 0, 4},
      {2, 0, 5, 0, 111, -1},
      {3, 0, 5, 0, 111, -3},
      {1, 2, 5, 0, 0, 5},
      {1, 2, 5, 0, 111, -4},
      {1, 3, 5, 0, 0, 6},
      {2, 3, 5, 0, 0, 7},
      {1, 3, 5, 0, 111, -8},
      {22, 0, 5, 0, 111, -1},
      {6, 0, 5, 0, 0, 2},
      {10, 0, 5, 0, 0, 2},
      {13, 0, 5, 0, 0, 1},
      {21, 0, 5, 0, 0, 1},
      // A negated copula form: the present is the inability of now, the past that of then. The
      // second modal code of the second kind is the past obligation; "need not" waives it.
      {2, 3, 5, 0, 111, -7},
      {4, 2, 5, 0, 0, 9},
      {3, 2, 5, 0, 0, 5},
      {3, 4, 5, 0, 0, -9},
  };
  // The first person's modal code 4 ("I will") is the future in a statement; "may" keeps the
  // permissive.
  for (const Case& c : cases) {
    context_ = TranslationContext{};
    context_.Clause.TenseCode = c.tenseCode;
    context_.Clause.ModalKind = static_cast<ModalKind>(c.modalKind);
    context_.Clause.MayModal = c.mayModal == -1;
    context_.Clause.Negation = static_cast<Negation>(c.negation);
    FiniteVerb("eat", c.subjectClass);
    EXPECT_EQ(context_.Clause.TenseCode, c.expected)
        << "code " << c.tenseCode << " modal " << c.modalKind << " class " << c.subjectClass << " may "
        << c.mayModal << " negation " << c.negation;
  }
}

TEST_F(VerbTest, FiniteFormsCarryAspectAndVoice) {
  context_.Clause.TenseCode = 6;  // past continuous
  EXPECT_TAMIL(FiniteVerb("eating", 5), "சாப்பிட்டுக்கொண்டு இருந்தான்");
  context_ = TranslationContext{};
  context_.Clause.TenseCode = 3;  // future with a modal, first person
  EXPECT_TAMIL(FiniteVerb("eat", 1), "சாப்பிடுவேன்");
  context_ = TranslationContext{};
  context_.Clause.TenseCode = 22;
  context_.Clause.Negation = Negation::NegatedClause;
  const std::string negatedPassive = FiniteVerb("eaten", 5);
  EXPECT_EQ(negatedPassive, Generated("சாப்பிடு", {-1, 3, 1, 1, 1, 0, 0, 0, 1}));
}

TEST_F(VerbTest, SecondPersonSimplePresentIsAnImperative) {
  context_.Clause.TenseCode = 1;
  EXPECT_TAMIL(FiniteVerb("eat", 3), "சாப்பிடு");

  context_ = TranslationContext{};
  context_.Options.OYou = 1;
  context_.Clause.TenseCode = 1;
  EXPECT_TAMIL(FiniteVerb("eat", 3), "சாப்பிடுங்கள்");

  context_ = TranslationContext{};
  context_.Clause.TenseCode = 1;
  context_.Clause.Negation = Negation::NegatedClause;
  EXPECT_TAMIL(FiniteVerb("eat", 3), "சாப்பிடாதே");

  // The polite prohibition, as the polite command.
  context_ = TranslationContext{};
  context_.Options.OYou = 1;
  context_.Clause.TenseCode = 1;
  context_.Clause.Negation = Negation::NegatedClause;
  EXPECT_TAMIL(FiniteVerb("eat", 3), "சாப்பிடாதீர்கள்");

  context_ = TranslationContext{};
  context_.Options.OSPCmd = 1;
  context_.Clause.TenseCode = 1;
  EXPECT_TAMIL(FiniteVerb("eat", 3), "சாப்பிடுகிறாய்");

  // Not in a question, nor in a conditional clause.
  context_ = TranslationContext{};
  context_.Clause.TenseCode = 1;
  context_.Clause.Mood = Mood::DoQuestion;
  EXPECT_TAMIL(FiniteVerb("eat", 3), "சாப்பிடுகிறாய்");
}

TEST_F(VerbTest, VerbBeforeANounIsAnAdjectivalParticiple) {
  EXPECT_TAMIL(Con1("eaten", "mango", 1, false), "சாப்பிட்ட");
  EXPECT_TAMIL(Con1("eating", "boy", 1, false), "சாப்பிடும்");
}

TEST_F(VerbTest, VerbClosingTheSubjectIsAVerbalNoun) {
  EXPECT_TAMIL(Con1("eating", "", 0), "சாப்பிடுவது");
  EXPECT_EQ(context_.Clause.SubjectClass, 8);
}

TEST_F(VerbTest, VerbBeforeByTakesTheContinuousFormAndDropsBy) {
  context_.Clause.SubjectClass = 5;  // a known subject: the drop is not held back
  EXPECT_TAMIL(Con1("eating", "by", 1, false), "சாப்பிட்டுக்கொண்டே");
  EXPECT_TRUE(context_.Word.LookupMode);
  EXPECT_EQ(Con1("by", "", 1), "");
  EXPECT_EQ(context_.WordRecords.Size(), 2);
  EXPECT_EQ(context_.Clause.VerbPresent, 2);
}

// like takes another verb as its object (resverb): the verb before it is a verbal noun in the
// accusative.
TEST_F(VerbTest, VerbBeforeAListedVerbIsAVerbalNounObject) {
  context_.Clause.SubjectClass = 1;
  context_.Clause.TenseCode = 1;
  EXPECT_TAMIL(Con1("eating", "like", 2, false), "சாப்பிடுவதை");
  EXPECT_FALSE(context_.Word.LookupMode);
  EXPECT_TAMIL(Con1("like", "", 2), "விரும்புகிறேன்");
}

TEST_F(VerbTest, VerbsJoinedByAndShareTheRightVerbsSetting) {
  context_.Clause.ConnectorWord = "and";
  context_.Clause.TenseCode = 2;
  context_.Clause.Mood = Mood::DoQuestion;
  EXPECT_TAMIL(FiniteVerb("ate", 5), "சாப்பிட்டு");
  EXPECT_EQ(context_.Clause.Mood, Mood::Statement);
  EXPECT_EQ(context_.Word.SavedVerb.TenseCode, 2);
  EXPECT_EQ(context_.Word.SavedVerb.Person, 3);

  // The right-hand clause: its own root, the left clause's tense, person and mood.
  context_.Clause.ConnectorWord.clear();
  context_.Clause.RightConjunct = true;
  context_.Clause.TenseCode = 1;
  EXPECT_TAMIL(FiniteVerb("go", 1), "போனான்");
  EXPECT_EQ(context_.Clause.Mood, Mood::DoQuestion);
}

TEST_F(VerbTest, VerbWithoutRootOrStemsReachesTheGeneratorEmpty) {
  ScriptedClauseHost host;
  FixtureDictionary bare(
      "bare", {{"word", WordRows().Add(Entry("jump", " ").Vid(1).Altword("jumps").Id(4000)).Tsv()}});
  TranslationContext context;
  WordTranslator words(context, bare.dictionary(), host, host);
  context.Clause.SubjectClass = 5;
  context.Clause.TenseCode = 2;
  std::string word = "jump", next;
  const std::string form = words.con1(word, "verb", next, 1, Constituent::VerbGroup);
  VerbGenerator generator(bare.dictionary(), context.Flags);
  VerbArgs args{2, 3, 1, 1};
  EXPECT_EQ(form, Tamilverb(generator, std::string(), args));
}

TEST_F(VerbTest, WordIdFlags) {
  context_.Clause.TenseCode = 2;
  FiniteVerb("wrote", 5);
  EXPECT_TRUE(context_.Word.InstrumentalVerb);
  EXPECT_FALSE(context_.Word.NatVerbFlag);
  FiniteVerb("rain", 8);
  EXPECT_FALSE(context_.Word.InstrumentalVerb);
  EXPECT_TRUE(context_.Word.NatVerbFlag);
}

}  // namespace
}  // namespace orunel::testing
