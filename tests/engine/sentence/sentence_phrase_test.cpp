// Phrase matching: longest prefix match, the reflexive exception, the ability phrase and its
// question order, replacements of other lengths, and flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/sentence_fixture.h"
#include "engine/support/marked_words.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

class PhraseMatchingTest : public SentenceTest {
 protected:
  // The word list after phrase matching (the lookup changes no word of these sentences before it
  // stops at the first word the dictionary lacks).
  Words Matched(const std::string& sentence) {
    Translate(sentence);
    return context_.Buffers.SentenceWords;
  }
};

TEST_F(PhraseMatchingTest, ReplacesTheLongestRunThatIsAPhrase) {
  const struct {
    const char* sentence;
    Words words;
  } cases[] = {
      {"he stood in front", {"he", "stood", "wrd000001"}},
      // "in front of" begins an entry but is none; there is no going back to "in front".
      {"he stood in front of me", {"he", "stood", "in", "front", "of", "me"}},
      {"he stood in front of the house", {"he", "stood", "wrd000002"}},
      {"he did it himself", {"he", "did", "it", "wrd000003"}},
      {"himself he did it", {"wrd000003", "he", "did", "it"}},
      {"he did it for himself", {"he", "did", "it", "for", "himself"}},
      {"he came asap today", {"he", "came", "in", "no", "time", "today"}},
      {"he will look after it", {"he", "will", "wrd000006", "it"}},
      // LIKE wildcards in the text are matched literally.
      {"he stood _n front", {"he", "stood", "_n", "front"}},
      {"he stood %", {"he", "stood", "%"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Matched(c.sentence), WithMarks(c.words)) << c.sentence;
}

// A phrasal verb with a short object between the verb and its particle: the split row ("wake * up")
// or else the verb and particle side by side give the verb's id; the object keeps its place.
TEST_F(PhraseMatchingTest, APhrasalVerbTakesItsObjectBetween) {
  const struct {
    const char* sentence;
    Words words;
  } cases[] = {
      {"wake up", {"wrd000007"}},
      {"wake me up", {"wrd000008", "me"}},
      {"wake the children up", {"wrd000008", "the", "children"}},
      {"wake my little brother up", {"wrd000008", "my", "little", "brother"}},
      {"call him back", {"wrd000009", "him"}},
      {"call back the boy", {"wrd000009", "the", "boy"}},
      {"call him back in an hour", {"wrd000009", "him", "in", "an", "hour"}},
      {"call him back and go", {"wrd000009", "him", "and", "go"}},
      // Before a noun the particle is a preposition of its own.
      {"call him back the house", {"call", "him", "back", "the", "house"}},
      // An object of more than three words, or a noun without its article, is no short object.
      {"wake my very little brother up", {"wake", "my", "very", "little", "brother", "up"}},
      {"wake children up", {"wake", "children", "up"}},
      // Only a one-word id stands in for the verb.
      {"put it on", {"put", "it", "on"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Matched(c.sentence), WithMarks(c.words)) << c.sentence;
}

TEST_F(PhraseMatchingTest, TheAbilityPhraseTakesQuestionOrder) {
  const struct {
    int OCan;
    const char* sentence;
    Words words;
    int modal;
    int OSPCmd;
  } cases[] = {
      {0, "can you swim", {"is", "oable", "you", "swim"}, -1, 1},
      {0, "he can swim", {"he", "oable", "is", "swim"}, -1, 1},
      {0, "he can the tree", {"he", "is", "oable", "the", "tree"}, -1, 1},
      // A leading "no" opens the sentence as the "which" it is read as.
      {0, "no man can the tree", {"onone", "and", "man", "is", "oable", "the", "tree"}, -1, 1},
      {0, "he can", {"he", "oable", "is"}, -1, 1},
      {0, "you can swim", {"you", "oable", "is", "swim"}, -1, 1},
      // A verb (or a plain adverb and a verb) after an opening "can" is the predicate of a subject
      // left unsaid: the statement's order.
      {0, "can swim today", {"oable", "is", "swim", "today"}, -1, 1},
      {0, "can slowly swim", {"oable", "is", "slowly", "swim"}, -1, 1},
      {0, "can he swim", {"is", "oable", "he", "swim"}, -1, 1},
      {1, "can you swim", {"may", "you", "swim"}, 0, 0},
      {1, "he can swim", {"he", "may", "swim"}, 0, 0},
  };
  for (const auto& c : cases) {
    host_.storedOptions["OCan"] = c.OCan;
    host_.storedOptions["OSPCmd"] = 0;
    EXPECT_EQ(Matched(c.sentence), WithMarks(c.words)) << c.sentence;
    EXPECT_EQ(context_.Clause.ByIsModal, c.modal == -1) << c.sentence;
    EXPECT_EQ(context_.Options.OSPCmd, c.OSPCmd) << c.sentence;
  }
}

TEST_F(PhraseMatchingTest, SetsTheFlagsOfItsExpressions) {
  Translate("he came in order to swim");
  EXPECT_TRUE(context_.Clause.InOrderTo);

  Translate("he is able to swim");
  ASSERT_FALSE(engine_->reached.empty());
  EXPECT_TRUE(ReachedCall().AbleToSeen);
  EXPECT_FALSE(ReachedCall().PhraseDropped);

  // An expression with an empty id disappears from the sentence.
  Translate("he kick the bucket today");
  EXPECT_EQ(ReachedWords(), (Words{"he", "today"}));
  EXPECT_TRUE(ReachedCall().PhraseDropped);
}

}  // namespace
}  // namespace orunel::testing
