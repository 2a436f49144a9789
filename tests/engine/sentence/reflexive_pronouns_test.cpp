// Reflexive pronouns of a simple clause, on constituents and rows built by hand: a reflexive right
// after its verb is the verb's object, one after the subject or at the clause's end stresses the
// subject and leaves the clause; any other is left as it is.
#include "engine/sentence/constituents/reflexive_pronouns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

// The reading of one clause: the constituents after the rule and the two marks it sets.
struct Marked {
  std::string subject;
  std::string verbGroup;
  bool emphatic = false;
  bool object = false;
};

Marked Mark(const std::vector<std::string>& rows, const std::string& subject, const std::string& verbGroup) {
  const LookedUp looked = Rows(rows);
  Constituents parts;
  parts.Subject = WordsBetweenBlanks(subject);
  parts.VerbGroup = WordsBetweenBlanks(verbGroup);
  PlaceGivenPhrases(looked.words, parts);
  ClauseContext clause;
  // Left over from the clause before: the rule sets both afresh.
  clause.EmphaticSubject = true;
  clause.ReflexiveObject = true;
  MarkReflexivePronouns(ShippedDictionaryLexicon(), looked.call, parts, clause);
  return {PhraseText(parts.Subject), PhraseText(parts.VerbGroup), clause.EmphaticSubject,
          clause.ReflexiveObject};
}

const char* const kHe = "he 0 5 0 0 1 0";
const char* const kShe = "she 0 6 0 0 1 0";
const char* const kWe = "we 0 2 0 0 1 0";
const char* const kHurt = "hurt 1 0 0 0 0 9";
const char* const kIt = "it 0 8 0 0 1 0";
const char* const kDid = "did 1 0 0 0 0 1";

TEST(ReflexivePronounsTest, AReflexiveRightAfterItsVerbIsTheObject) {
  const Marked hurt = Mark({kHe, kHurt, "himself 0 5 0 0 1 0"}, "he", "hurt himself");
  EXPECT_EQ(hurt.verbGroup, "hurt himself");
  EXPECT_TRUE(hurt.object);
  EXPECT_FALSE(hurt.emphatic);
  // A noun subject takes the reflexive of its gender and number.
  const Marked children =
      Mark({"the 0 0 0 0 0 0", "children 0 7 1 0 0 0 1", "introduced 1 0 0 0 0 1", "themselves 0 7 0 0 1 0"},
           "the children", "introduced themselves");
  EXPECT_TRUE(children.object);
}

TEST(ReflexivePronounsTest, AReflexiveClosingTheSubjectOrTheClauseStressesTheSubject) {
  const Marked herself =
      Mark({kShe, "herself 0 6 0 0 1 0", "told 1 0 0 0 0 1", "me 0 1 0 0 1 0"}, "she herself", "told me");
  EXPECT_EQ(herself.subject, "she");
  EXPECT_EQ(herself.verbGroup, "told me");
  EXPECT_TRUE(herself.emphatic);
  EXPECT_FALSE(herself.object);

  const Marked ourselves = Mark({kWe, kDid, kIt, "ourselves 0 2 0 0 1 0"}, "we", "did it ourselves");
  EXPECT_EQ(ourselves.subject, "we");
  EXPECT_EQ(ourselves.verbGroup, "did it");
  EXPECT_TRUE(ourselves.emphatic);

  const Marked ravi = Mark({"ravi 0 5 0 0 0 0", "cooked 1 0 0 0 0 1", "the 0 0 0 0 0 0", "food 0 8 2 0 0 0",
                            "himself 0 5 0 0 1 0"},
                           "ravi", "cooked the food himself");
  EXPECT_EQ(ravi.verbGroup, "cooked the food");
  EXPECT_TRUE(ravi.emphatic);
}

// Each word is read at its own place: the participle "hurt" in the subject is no verb, the verb
// "hurt" after it is, and the reflexive after that verb is its object.
TEST(ReflexivePronounsTest, TheWordBeforeTheReflexiveIsReadAtItsOwnPlace) {
  const Marked boy =
      Mark({"the 0 0 0 0 0 0", "hurt 0 0 0 0 2 2", "boy 0 5 0 0 0 0", kHurt, "himself 0 5 0 0 1 0"},
           "the hurt boy", "hurt himself");
  EXPECT_EQ(boy.verbGroup, "hurt himself");
  EXPECT_TRUE(boy.object);
  EXPECT_FALSE(boy.emphatic);
}

// The reflexives are the lexicon's: "theirself", a word of the dictionary, is one; "yourselves",
// which the dictionary lacks, is not.
TEST(ReflexivePronounsTest, TheReflexivesAreTheLexiconsOwn) {
  const Marked theirself =
      Mark({"they 0 7 1 0 1 0", kHurt, "theirself 0 7 1 0 1 0"}, "they", "hurt theirself");
  EXPECT_TRUE(theirself.object);
  const Marked boys = Mark({"the 0 0 0 0 0 0", "boys 0 7 1 0 0 0 1", kDid, kIt, "theirself 0 7 1 0 1 0"},
                           "the boys", "did it theirself");
  EXPECT_EQ(boys.verbGroup, "did it");
  EXPECT_TRUE(boys.emphatic);
  const Marked yourselves =
      Mark({"you 0 3 0 0 1 0", kDid, kIt, "yourselves 0 3 0 0 1 0"}, "you", "did it yourselves");
  EXPECT_EQ(yourselves.verbGroup, "did it yourselves");
  EXPECT_FALSE(yourselves.emphatic);
}

TEST(ReflexivePronounsTest, AnyOtherReflexiveIsLeftAsItIs) {
  struct Case {
    std::vector<std::string> rows;
    const char* subject;
    const char* verbGroup;
  };
  const Case cases[] = {
      // Not of the clause's own subject.
      {{kHe, kHurt, "herself 0 6 0 0 1 0"}, "he", "hurt herself"},
      {{kWe, kDid, kIt, "myself 0 1 0 0 1 0"}, "we", "did it myself"},
      // After a preposition: the case the preposition gives.
      {{kHe, "is 5 0 0 0 0 0", "angry 0 0 0 0 2 0", "with 0 0 0 1 0 0", "himself 0 5 0 0 1 0"},
       "he",
       "is angry with himself"},
      // A first or second person subject never stands for a noun's reflexive, nor a thing for a person's.
      {{"i 0 1 0 0 1 0", kHurt, "himself 0 5 0 0 1 0"}, "i", "hurt himself"},
      {{"the 0 0 0 0 0 0", "cat 0 8 1 0 0 0", kHurt, "herself 0 6 0 0 1 0"}, "the cat", "hurt herself"},
      // A singular noun for "themselves", and no subject at all (a command).
      {{"the 0 0 0 0 0 0", "boy 0 5 0 0 0 0", kHurt, "themselves 0 7 0 0 1 0"}, "the boy", "hurt themselves"},
      {{kHurt, "yourself 0 3 0 0 1 0"}, "", "hurt yourself"},
  };
  for (const Case& c : cases) {
    const Marked marked = Mark(c.rows, c.subject, c.verbGroup);
    EXPECT_EQ(marked.subject, c.subject) << c.verbGroup;
    EXPECT_EQ(marked.verbGroup, c.verbGroup);
    EXPECT_FALSE(marked.emphatic) << c.verbGroup;
    EXPECT_FALSE(marked.object) << c.verbGroup;
  }
}

// A word an earlier phase emptied keeps its place in the constituent, and so its count.
TEST(ReflexivePronounsTest, TheWordsEmptiedBeforeKeepTheirPlaces) {
  using Words = std::vector<std::string>;
  const LookedUp she = Rows({kShe, "herself 0 6 0 0 1 0", "told 1 0 0 0 0 1", "me 0 1 0 0 1 0"});
  Constituents closing;
  closing.Subject = {"she", "", "herself"};
  ClauseContext clause;
  MarkReflexivePronouns(ShippedDictionaryLexicon(), she.call, closing, clause);
  EXPECT_EQ(closing.Subject, (Words{"she", ""}));
  EXPECT_TRUE(clause.EmphaticSubject);

  const LookedUp we = Rows({kWe, kDid, kIt, "ourselves 0 2 0 0 1 0"});
  Constituents ending;
  ending.Subject = {"we"};
  ending.VerbGroup = {"did", "", "it", "", "ourselves"};
  MarkReflexivePronouns(ShippedDictionaryLexicon(), we.call, ending, clause);
  EXPECT_EQ(ending.VerbGroup, (Words{"did", "", "it", ""}));
  EXPECT_TRUE(clause.EmphaticSubject);
}

}  // namespace
}  // namespace orunel::testing
