// The marks the rules leave for each other: each stands as one word of the sentence that is read
// back as the same typed mark and as no English word; the rules write them and ask them typed; and
// the Tamil a mark stands for is a row of the compiled data.
#include "engine/clause/marks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dictionary/word_lookups.h"
#include "engine/sentence/rows/implied_prepositions.h"
#include "engine/sentence/sentence_rules.h"
#include "engine/sentence/text/rewrite_ladder.h"
#include "engine/sentence/words/cause_clauses.h"
#include "engine/sentence/words/time_clauses.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"
#include "support/fixture_dictionary.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

const CaseMark kCaseMarks[] = {CaseMark::For,   CaseMark::To,   CaseMark::Owner, CaseMark::Object,
                               CaseMark::Agent, CaseMark::Also, CaseMark::Said,  CaseMark::Either};
const ClauseMark kClauseMarks[] = {
    ClauseMark::When,   ClauseMark::Because,  ClauseMark::Though,  ClauseMark::Which,   ClauseMark::EvenIf,
    ClauseMark::SoThat, ClauseMark::ThenOnly, ClauseMark::NotOnly, ClauseMark::NeedNot, ClauseMark::Opening,
    ClauseMark::TagNot, ClauseMark::TagSo,    ClauseMark::Relative};
const PhraseMark kPhraseMarks[] = {
    PhraseMark::HowMany,     PhraseMark::HowMuch,    PhraseMark::HowMuchOf,  PhraseMark::HowMuchOfBeforeNoun,
    PhraseMark::HowOld,      PhraseMark::YearsOld,   PhraseMark::WhoAreYou,  PhraseMark::HowOften,
    PhraseMark::HowOftenOld, PhraseMark::HowLong,    PhraseMark::HowFar,     PhraseMark::WhatTime,
    PhraseMark::WhatColour,  PhraseMark::WhatKindOf, PhraseMark::WhatSortOf, PhraseMark::HowExclaimed,
    PhraseMark::NotAny};

std::vector<std::string> AllMarkWords() {
  std::vector<std::string> words;
  for (CaseMark mark : kCaseMarks) words.push_back(MarkWord(mark));
  for (ClauseMark mark : kClauseMarks) words.push_back(MarkWord(mark));
  for (PhraseMark mark : kPhraseMarks) words.push_back(MarkWord(mark));
  return words;
}

TEST(MarksTest, EachMarkIsOneWordReadBackAsTheSameMarkOnly) {
  for (CaseMark mark : kCaseMarks) {
    const std::string word = MarkWord(mark);
    EXPECT_EQ(CaseMarkOf(word), mark) << word;
    EXPECT_EQ(ClauseMarkOf(word), ClauseMark::None) << word;
    EXPECT_EQ(PhraseMarkOf(word), PhraseMark::None) << word;
  }
  for (ClauseMark mark : kClauseMarks) {
    const std::string word = MarkWord(mark);
    EXPECT_EQ(ClauseMarkOf(word), mark) << word;
    EXPECT_EQ(CaseMarkOf(word), CaseMark::None) << word;
    EXPECT_EQ(OpeningWith(mark), word + " ");
  }
  for (PhraseMark mark : kPhraseMarks) {
    const std::string word = MarkWord(mark);
    EXPECT_EQ(PhraseMarkOf(word), mark) << word;
    EXPECT_EQ(CaseMarkOf(word), CaseMark::None) << word;
  }
  const std::vector<std::string> words = AllMarkWords();
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size());
  for (const std::string& word : words) {
    EXPECT_FALSE(word.empty());
    EXPECT_EQ(word.find(' '), std::string::npos) << word;
  }
  EXPECT_STREQ(MarkWord(CaseMark::None), "");
  EXPECT_STREQ(MarkWord(ClauseMark::None), "");
  EXPECT_STREQ(MarkWord(PhraseMark::None), "");
}

TEST(MarksTest, TheWordsAMarkStandsForAreNoMarks) {
  for (const char* word :
       {"",   "for", "to",   "has",  "by",  "also",  "when", "because", "though", "which", "even",
        "if", "how", "many", "much", "old", "years", "need", "not",     "o",      "Oby",   "oby "}) {
    EXPECT_EQ(CaseMarkOf(word), CaseMark::None) << word;
    EXPECT_EQ(ClauseMarkOf(word), ClauseMark::None) << word;
    EXPECT_EQ(PhraseMarkOf(word), PhraseMark::None) << word;
  }
}

// The first word of the sentence's text that carries a case mark, or None.
CaseMark FirstCaseMark(const std::string& text) {
  for (const std::string& word : WordsBetweenBlanks(text))
    if (CaseMarkOf(word) != CaseMark::None) return CaseMarkOf(word);
  return CaseMark::None;
}

TEST(MarksTest, TheRewritesOpenAClauseWithItsMark) {
  const struct {
    const char* english;
    ClauseMark opening;
    CaseMark caseMark;
  } cases[] = {
      {"when the rain stopped, we went out", ClauseMark::When, CaseMark::None},
      {"we stayed home because it was raining", ClauseMark::Because, CaseMark::None},
      {"although it was late, they kept working", ClauseMark::Though, CaseMark::None},
      {"the door was closed by the guard", ClauseMark::None, CaseMark::Agent},
      // A question keeps its "when"; "by" inside a word is no agent.
      {"when did you come", ClauseMark::None, CaseMark::None},
      {"he stood nearby", ClauseMark::None, CaseMark::None},
  };
  for (const auto& c : cases) {
    std::string sentence = c.english;
    RuleSwitches allOn;
    const Lexicon& lexicon = testing::ShippedDictionaryLexicon();
    RunTextRules(allOn, lexicon, sentence);
    // The time clause, the cause and the concession move as the first word rules, over the split
    // words.
    std::vector<std::string> words = SplitAtBlanks(sentence);
    FrontTimeClause(lexicon, words);
    MarkOpeningWhen(lexicon, words);
    CompactWords(words);
    FrontCauseClause(lexicon, words);
    FrontConcessionClause(lexicon, words);
    sentence = JoinWithBlanks(words);
    ASSERT_FALSE(words.empty()) << c.english;
    EXPECT_EQ(ClauseMarkOf(words.front()), c.opening) << c.english << ": " << sentence;
    EXPECT_EQ(FirstCaseMark(sentence), c.caseMark) << c.english << ": " << sentence;
  }
}

// A verb that implies "for" (wait him: wait for him), over a fixture compiled with the shipped
// preposition endings.
const Lexicon& ImpliedForLexicon() {
  static FixtureDictionary fixture(
      "marks", WithShippedLexicon({{"verbtrait",
                                    "Wordid\tverb\tstative\twith\timplied\tintransitive\tcomplement\n"
                                    "12\twait\t\t\tfor\n"}}));
  return fixture.dictionary().WordLexicon();
}

TEST(MarksTest, AnImpliedForIsTheDativeMarkWhoseEndingIsData) {
  const Lexicon& lexicon = ImpliedForLexicon();
  const std::string implied = ExpectedPreposition(lexicon, "12", "him");
  EXPECT_EQ(CaseMarkOf(implied), CaseMark::For);
  // The written "for" is the benefactive (உக்காக); the mark takes the dative (உக்கு).
  const PrepositionEnding* dative = lexicon.EndingOf(DictionaryKey(implied));
  ASSERT_NE(dative, nullptr);
  EXPECT_EQ(dative->ending, UnicodeToTam("உக்கு"));
  const PrepositionEnding* written = lexicon.EndingOf("for");
  ASSERT_NE(written, nullptr);
  EXPECT_NE(written->ending, dative->ending);
}

// Every mark is a row of the shipped dictionary as dictc compiles it: its Tamil comes from there.
TEST(MarksTest, EveryMarkIsARowOfTheShippedDictionary) {
  Dictionary dictionary{std::filesystem::path(ORUNEL_TEST_PROGRAM_DIR)};
  dictionary.OpenDictionary();
  ASSERT_EQ(dictionary.DictOpened, -1);
  for (const std::string& word : AllMarkWords())
    EXPECT_TRUE(FindWordRow(dictionary, DictionaryKey(word)).row.has_value()) << word;
  for (CaseMark mark : kCaseMarks)
    EXPECT_NE(dictionary.WordLexicon().EndingOf(DictionaryKey(MarkWord(mark))), nullptr) << MarkWord(mark);
}

}  // namespace
}  // namespace orunel::testing
