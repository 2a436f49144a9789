// The verb/noun pass alone, on rows built by hand, with the word classes of a small dictionary
// compiled by the dictionary compiler and the system deciding: a word that may be a verb or a
// noun is held as a noun after an article, a determiner that never stands alone, a possessive's
// "s" or a demonstrative that follows a verb, and as what "be" says of its subject; an -s form
// after an opening subject with no verb after it in its clause is the verb, and so is a base form
// after the "who" clause of an opening pronoun head.
#include "engine/sentence/rows/verb_noun_ambiguity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/recording_word_holder.h"
#include "engine/support/scripted_host.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {
namespace {

class VerbNounRulesTest : public ::testing::Test, public RecordingWordHolder {
 protected:
  // Runs the pass on the rows; the rows at flagged are the words that may be either.
  LookedUp Run(const std::vector<std::string>& rows, const std::vector<int>& flagged) {
    LookedUp looked = Rows(rows);
    for (int r : flagged) looked.call.VerbNounFlags[static_cast<size_t>(r)] = true;
    const std::string sentence = "the sentence";
    ScriptedHost host;
    ResolveVerbNounAmbiguity(Words(), looked.call, looked.words, {sentence, 0, Mood::Statement, *this}, host);
    EXPECT_TRUE(host.questions.empty()) << "the system decides";
    return looked;
  }

  static const Lexicon& Words() {
    static FixtureDictionary fixture("verb_noun_rules", WithShippedLexicon({}));
    return fixture.dictionary().WordLexicon();
  }
};

using Held = std::vector<std::string>;

const char* const kI = "i 0 1 0 0 1 0";
const char* const kLike = "like 1 0 0 0 0 0";
const char* const kThe = "the 0 0 0 0 0 0";
const char* const kWalk = "walk 1 0 0 0 0 0";

TEST_F(VerbNounRulesTest, AfterAnArticleOrADemonstrativeAfterAVerbTheWordIsANoun) {
  Run({kI, kLike, kThe, kWalk}, {3});
  Run({"ravi 0 5 0 0 0 0", "s 0 0 0 0 0 0", kWalk, "is 5 0 0 0 0 0", "long 0 0 0 0 2 0"}, {2});
  Run({kI, kLike, "this 0 8 2 0 0 0", kWalk}, {3});
  Run({kI, kLike, "these 0 7 2 0 0 0", "walks 1 0 0 0 0 0"}, {3});
  EXPECT_EQ(held, (Held{"walk", "walk", "walk", "walks"}));
}

// cut, run, put: the base form is the participle too (tense 9). After an adjective, an article or
// a preposition it is the noun; after its subject or "be" it stays the verb.
TEST_F(VerbNounRulesTest, ABaseFormThatIsItsOwnParticipleIsTheNounAfterADeterminedWord) {
  const char* const kCut = "cut 1 0 0 0 0 9";
  Run({"he 0 5 0 0 1 0", "gave 1 0 0 0 0 1", "a 0 0 0 0 0 0", "good 0 0 0 0 2 0", kCut}, {4});
  Run({"he 0 5 0 0 1 0", "went 1 0 0 0 0 1", "for 0 0 0 1 0 0", "a 0 0 0 0 0 0", "run 1 0 0 0 0 9"}, {4});
  EXPECT_EQ(held, (Held{"cut", "run"}));
  const LookedUp subject = Run({"they 0 7 0 0 1 0", kCut, kThe, "bread 0 8 2 0 0 0"}, {1});
  const LookedUp passive = Run({kThe, "tree 0 8 2 0 0 0", "was 5 0 0 0 0 1", kCut}, {3});
  EXPECT_EQ(held.size(), 2u) << "after its subject or \"be\" the word stays the verb";
  EXPECT_EQ(subject.words[1], "cut");
  EXPECT_EQ(passive.words[3], "cut");
}

TEST_F(VerbNounRulesTest, AfterADeterminerThatNeverStandsAloneTheWordIsANoun) {
  // "some" has the cells of a plural subject; as a determiner it points at its noun: we need some
  // help, he did not get any help.
  const char* const kHelp = "help 1 0 0 0 0 0";
  Run({"we 0 4 0 0 1 0", "need 1 0 0 0 0 0", "some 0 7 1 0 2 0", kHelp}, {3});
  Run({"they 0 7 0 0 1 0", "want 1 0 0 0 0 0", "every 0 7 1 0 2 0", kHelp}, {3});
  EXPECT_EQ(held, (Held{"help", "help"}));
}

TEST_F(VerbNounRulesTest, AfterThatOrASubjectTheWordIsTheVerb) {
  // "that" opens a clause (i know that [they] walk); a subject pronoun has the verb after it.
  const LookedUp that = Run({kI, "know 1 0 0 0 0 0", "that 0 8 2 0 0 0", kWalk}, {3});
  const LookedUp they = Run({"they 0 7 0 0 1 0", kWalk}, {1});
  EXPECT_TRUE(held.empty());
  EXPECT_FALSE(that.call.VerbNounFlags[3]);
  EXPECT_FALSE(they.call.VerbNounFlags[1]);
}

TEST_F(VerbNounRulesTest, WhatBeSaysOfItsSubjectIsNoVerb) {
  // After "be" and "not": the water is not clean.
  const LookedUp negated =
      Run({kThe, "water 0 8 2 0 0 0", "is 5 0 0 0 0 0", "not 6 0 0 0 0 0", "clean 1 0 0 0 0 0"}, {4});
  EXPECT_EQ(negated.call.WordAttributes.Number(4, kAttrOid), 0);
  // At the end of a question that "be" opens it is the adjective: was the shop open?
  const LookedUp question = Run({"was 5 0 0 0 0 1", kThe, "shop 0 8 2 0 0 0", "open 1 0 0 0 0 0"}, {3});
  EXPECT_EQ(question.call.WordAttributes.Number(3, kAttrOid), 2);
  EXPECT_EQ(held, (Held{"clean", "open"}));
}

TEST_F(VerbNounRulesTest, AnSFormAfterAnOpeningSubjectIsItsVerb) {
  // The noun before it may itself be a verb (train): held as a noun, it leaves the -s form the verb.
  const struct {
    std::vector<std::string> rows;
    std::vector<int> flagged;
    Held held;
  } cases[] = {
      {{kThe, "train 1 0 0 0 0 0", "leaves 1 0 0 0 0 0"}, {1, 2}, {"train"}},
      {{"my 0 1 0 0 1 0", "train 1 0 0 0 0 0", "leaves 1 0 0 0 0 0"}, {1, 2}, {"train"}},
      // A verb after a conjunction is the next clause's.
      {{kThe, "train 1 0 0 0 0 0", "leaves 1 0 0 0 0 0", "so 0 0 0 0 0 0", "we 0 2 0 0 1 0",
        "must 1 0 2 0 0 4", "hurry 1 0 0 0 0 0"},
       {1, 2},
       {"train"}},
      // A verb of its own clause after it: the -s form is a plural noun (the tea leaves are green).
      {{kThe, "tea 0 8 2 0 0 0", "leaves 1 0 0 0 0 0", "are 5 0 0 0 0 0", "green 0 0 0 0 2 0"},
       {2},
       {"leaves"}},
  };
  for (const auto& c : cases) {
    held.clear();
    Run(c.rows, c.flagged);
    EXPECT_EQ(held, c.held) << c.rows[0] << " " << c.rows[2];
  }
}

// After an opening pronoun head and its "who" clause, past the clause's own verb and with no verb
// after it, the word is the sentence's verb even after an adjective (he who laughs last laughs
// best); a verb after it leaves it a noun, and without a head the adjective before it holds.
TEST_F(VerbNounRulesTest, ABaseFormAfterTheClauseOfAPronounHeadIsTheVerb) {
  const char* const kWho = "who 0 7 0 0 5 0";
  const char* const kLaughs = "laughs 1 0 0 0 0 0";
  const char* const kLast = "last 0 0 0 0 2 0";
  const struct {
    std::vector<std::string> rows;
    std::vector<int> flagged;
    Held held;
  } cases[] = {
      {{"he 0 5 0 0 1 0", kWho, kLaughs, kLast, kLaughs, "best 0 0 0 0 2 0"}, {2, 4}, {}},
      {{kThe, "one 0 0 0 0 0 0", kWho, kLaughs, kLast, kLaughs}, {3, 5}, {}},
      {{"he 0 5 0 0 1 0", kWho, kLaughs, kLast, kLaughs, "is 5 0 0 0 0 0", "happy 0 0 0 0 2 0"},
       {2, 4},
       {"laughs"}},
      {{"the 0 0 0 0 0 0", "man 0 5 0 0 0 0", kWho, kLaughs, kLast, kLaughs}, {3, 5}, {"laughs"}},
  };
  for (const auto& c : cases) {
    held.clear();
    Run(c.rows, c.flagged);
    EXPECT_EQ(held, c.held) << c.rows[0] << " " << c.rows[1] << " ... " << c.rows.size();
  }
}

}  // namespace
}  // namespace orunel::testing
