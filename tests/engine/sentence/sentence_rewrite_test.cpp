// The rewrite ladder, the contraction rewrites and the compaction of the word list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/sentence_rules.h"
#include "engine/sentence/text/rewrite_ladder.h"
#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"

namespace orunel {
namespace {

using testing::WithMarks;

struct LadderCase {
  const char* sentence;
  const char* rewritten;
};

TEST(RewriteLadder, RewritesContractionsInterjectionsAndCommas) {
  const LadderCase cases[] = {
      {"he went by bus", "he went oby bus"},
      {"you oughtnt go", "you ought not go"},
      {"i\"ve done it", "i have done it"},
      {"i\"m happy", "i am happy"},
      {"you\"re late", "you are late"},
      {"she\"ll come", "she will come"},
      {"don't go", "do not go"},
      {"it's late", "it is late"},
      {"let's go", "let us go"},
      {"that's mine", "that is mine"},
      {"john's book", "john s book"},
      {"he wasnt here", "he was  not here"},
      {"he hadnt come", "he  had not come"},
      {"i ain't", "i am not"},
      {"we cannot", "we can not"},
      {"we can't, we won't", "we can not and  we will not"},
      {"he doesnt know", "he does not know"},
      // Contractions match in either case, also where only the capital of a letter stands.
      {"WE CAN'T, IT'S LATE", "WE can not and  it is LATE"},
      {"HE WASNT", "HE was  not"},
      {"the hon'ble judge", "the honourable judge"},
      {"well, i know", "well oopening  i know"},
      {"ok, go", "ok oopening  go"},
      {"no, thanks", "no oopening  thanks"},
      {"yes, sir", "yes oopening  sir"},
      {"sorry, no", "sorry oopening  no"},
      {"he came,  \x01SSB00000", "he came the \x01SSB00000"},
      {"a, b", "a and  b"},
  };
  for (const auto& c : cases) {
    std::string sentence = c.sentence;
    RuleSwitches allOn;
    RunTextRules(allOn, testing::ShippedDictionaryLexicon(), sentence);
    EXPECT_EQ(sentence, WithMarks(c.rewritten)) << c.sentence;
  }
}

// The rewrites apply to words, not to letters inside other words.
TEST(RewriteLadder, LeavesLettersInsideWordsAlone) {
  const LadderCase cases[] = {
      {"the baby was carried by her", "the baby was carried oby her"},
      {"the parent came", "the parent came"},
      {"he paid 1,000 rupees", "he paid 1,000 rupees"},
      {"the city has 1,50,000 people", "the city has 1,50,000 people"},
      {"i have 1, 2 and 3", "i have 1 and  2 and 3"},
      {"in 2020, we went", "in 2020 and  we went"},
      // One word of no class before the opening comma: whether it calls someone is set_apart's to say.
      {"farewell, friend", "farewell oopening  friend"},
      {"a piano, a drum", "a piano and  a drum"},
      {"the book, the pen", "the book and  the pen"},
      {"his eyes, her hands", "his eyes and  her hands"},
      {"the bit's edge", "the bit s edge"},
      {"the outlet's cover", "the outlet s cover"},
      {"a cantor sang", "a cantor sang"},
      {"he said \"very good", "he said \"very good"},
      {"he said \"my book\"", "he said \"my book\""},
      {"he said \"run", "he said \"run"},
      {"baby food", "baby food"},
      {"by then he slept", "by then he slept"},
  };
  for (const auto& c : cases) {
    std::string sentence = c.sentence;
    RuleSwitches allOn;
    RunTextRules(allOn, testing::ShippedDictionaryLexicon(), sentence);
    EXPECT_EQ(sentence, WithMarks(c.rewritten)) << c.sentence;
  }
}

// "never" negates its clause: the negation mark before it, which every rule reads as "not" and the
// user is shown as "not". The spell check's expansion leaves "never" a word of its own.
TEST(RewriteLadder, MarksTheNegationBeforeNever) {
  const LadderCase cases[] = {
      {"he never came", "he not never came"},
      {"i will never forget", "i will not never forget"},
  };
  for (const auto& c : cases) {
    std::string sentence = c.sentence;
    RuleSwitches allOn;
    RunTextRules(allOn, testing::ShippedDictionaryLexicon(), sentence);
    EXPECT_EQ(sentence.find(" not "), std::string::npos) << c.sentence;
    EXPECT_NE(sentence.find(std::string(NegationMark()) + " never"), std::string::npos) << c.sentence;
    EXPECT_EQ(WithMarksShownAsWords(sentence), c.rewritten) << c.sentence;
  }
  EXPECT_TRUE(IsNegation(NegationMark()));
  EXPECT_TRUE(IsNegation("not"));
  EXPECT_FALSE(IsNegation("never"));
  EXPECT_EQ(DictionaryKey(NegationMark()), "not");
  std::string word = "never";
  EXPECT_EQ(ExpandContractions(word), "never");
}

// "nowhere" negates its clause as "never" does; after "of" or "from" it is where something comes
// from (out of nowhere), and nothing is denied.
TEST(RewriteLadder, MarksTheNegationBeforeNowhereUnlessItIsWhereFrom) {
  const LadderCase cases[] = {
      {"he went nowhere", "he went not nowhere"},
      {"nowhere is safe", "not nowhere is safe"},
      {"i am going nowhere today", "i am going not nowhere today"},
      {"he came out of nowhere", "he came out of nowhere"},
      {"she appeared from nowhere", "she appeared from nowhere"},
      {"he saw nowheres", "he saw nowheres"},
  };
  for (const auto& c : cases) {
    std::string sentence = c.sentence;
    RuleSwitches allOn;
    RunTextRules(allOn, testing::ShippedDictionaryLexicon(), sentence);
    EXPECT_EQ(WithMarksShownAsWords(sentence), c.rewritten) << c.sentence;
  }
}

// nobody, no one and nothing negate their clause as nowhere does, where they are an object or
// stand within a clause; a subject that opens the sentence or a clause is negated by the
// subject's reading and takes no mark. A negative determiner (no, neither) is not marked here.
TEST(RewriteLadder, MarksTheNegationBeforeANegativePronoun) {
  const LadderCase cases[] = {
      {"i saw nothing", "i saw not nothing"},
      {"she said nothing to him", "she said not nothing to him"},
      {"we met nobody there", "we met not nobody there"},
      {"i know no one here", "i know not no one here"},
      {"nobody came", "nobody came"},
      {"nothing happened", "nothing happened"},
      {"she said that nothing happened", "she said that nothing happened"},
      {"he knocked but nobody answered", "he knocked but nobody answered"},
      {"he died of nothing", "he died of nothing"},
      {"i have no money", "i have no money"},
      {"he is no one", "he is not no one"},
      {"the noone", "the noone"},
      {"i know No one here", "i know not No one here"},
      {"he loves no ones", "he loves no ones"},
  };
  for (const auto& c : cases) {
    std::string sentence = c.sentence;
    RuleSwitches allOn;
    RunTextRules(allOn, testing::ShippedDictionaryLexicon(), sentence);
    EXPECT_EQ(WithMarksShownAsWords(sentence), c.rewritten) << c.sentence;
  }
}

// A clause translated again after its ability phrase was read holds the ability's mark: after a
// blank it becomes the agent mark, as "by" does (she can dance: அவளால்).
TEST(RewriteLadder, TheAbilityMarkAfterABlankIsTheAgent) {
  const LadderCase cases[] = {
      {"she oable is dance", "she oby is dance"},
      {"i oable was not sleep by the fire", "i oby was not sleep oby the fire"},
      {"oable is you swim", "oable is you swim"},
  };
  for (const auto& c : cases) {
    std::string sentence = WithMarks(c.sentence);
    RuleSwitches allOn;
    RunTextRules(allOn, testing::ShippedDictionaryLexicon(), sentence);
    EXPECT_EQ(sentence, WithMarks(c.rewritten)) << c.sentence;
  }
}

TEST(RewriteLadder, ExpandContractionsLeavesInterjectionsAndCommas) {
  std::string text = "Well, it's ok, isnt it";
  EXPECT_EQ(ExpandContractions(text), "Well, it is ok, is not it");
  EXPECT_EQ(text, "Well, it is ok, is not it");
  std::string word = "Couldn't";
  EXPECT_EQ(ExpandContractions(word), "Could not");
}

TEST(CompactWords, DropsEmptyWords) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> compacted;
  };
  const Case cases[] = {
      // "as X as" is the words rule as_as (comparative_clauses_test.cpp).
      {{"he", "is", "as", "tall", "as", "me"}, {"he", "is", "as", "tall", "as", "me"}},
      {{"he", "was", "", "not", "as", "tall", "as", "me"}, {"he", "was", "not", "as", "tall", "as", "me"}},
      {{"a", "", "", "b"}, {"a", "b"}},
      {{"", ""}, {"", ""}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = c.words;
    CompactWords(words);
    EXPECT_EQ(words, c.compacted);
  }
}

}  // namespace
}  // namespace orunel
