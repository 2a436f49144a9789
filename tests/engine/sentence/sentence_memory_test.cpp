// A clause cut from a sentence (a relative clause and its main clause, a free relative, the halves
// of a compound) is translated as a sentence again, but what the sentence looked up and decided
// goes with it: each word's rows are asked of the dictionary once per sentence, and a word the
// verb/noun pass held as a noun is not decided again where its token goes. A relative clause or a
// free relative decides its own words: the sentence read its last words before the main verb.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

struct SentenceCost {
  const char* english;
  const char* tamil;
  long long entries;
  long long lookedUp;  // the sentence's words and those only a clause holds (the relative mark)
  long long carried;   // the clauses' words their sentence looked up already
  long long decisions;
  long long decisionsCarried;
};

using SentenceMemoryTest = ShippedSentenceTest;

TEST_F(SentenceMemoryTest, EachWordIsLookedUpOnceAndAHeldNounDecidedOncePerSentence) {
  const SentenceCost cases[] = {
      // Three calls (the sentence, the relative clause, the main clause): its 8 words and the
      // relative mark that opens the clause in place of "that" are looked up, the clauses' 7 other
      // words are carried, and the held clause's token is asked of no table; "book" is decided
      // once, in the sentence, and its token carries the reading.
      {"The book that I bought yesterday is interesting.", "நான் நேற்று வாங்கிய புத்தகம் சுவாரஸ்யமாக இருக்கிறது. ",
       3, 9, 7, 1, 1},
      // A compound's halves: "work" is decided in the sentence, the second half takes its token.
      {"He lost his job and now he is looking for work.",
       "அவன் தன் வேலையை இழந்தான் இப்போது அவன் வேலையைத் தேடிக்கொண்டு இருக்கிறான். ", 3, 9, 10, 1, 1},
      // A free relative decides its own words: the sentence read "work" before "will" as a noun,
      // the clause alone reads it as its verb (வேலை செய்யாதவர், not வேலையைச் செய்யாதவர்).
      // The clause's held token is asked of no table.
      {"whoever does not work will not eat.", "வேலை செய்யாதவர் சாப்பிடமாட்டார். ", 3, 7, 7, 2, 0},
  };
  for (const SentenceCost& c : cases) {
    host_.tamilPane.clear();
    const SentenceWork before = engine_.Run().Work;
    EXPECT_EQ(TranslateText(c.english), c.tamil) << c.english;
    const SentenceWork& after = engine_.Run().Work;
    EXPECT_EQ(after.Entries - before.Entries, c.entries) << c.english;
    EXPECT_EQ(after.RowsLookedUp - before.RowsLookedUp, c.lookedUp) << c.english;
    EXPECT_EQ(after.RowsCarried - before.RowsCarried, c.carried) << c.english;
    EXPECT_EQ(after.Decisions - before.Decisions, c.decisions) << c.english;
    EXPECT_EQ(after.DecisionsCarried - before.DecisionsCarried, c.decisionsCarried) << c.english;
  }
}

// The memory is the sentence's: the next sentence looks its words up afresh.
TEST_F(SentenceMemoryTest, TheNextSentenceLooksItsWordsUpAgain) {
  const std::string walk = "The book that I bought yesterday is interesting.";
  TranslateText(walk);
  host_.tamilPane.clear();
  const SentenceWork before = engine_.Run().Work;
  TranslateText(walk);
  EXPECT_EQ(engine_.Run().Work.RowsLookedUp - before.RowsLookedUp, 9);
  EXPECT_EQ(engine_.Run().Work.Decisions - before.Decisions, 1);
}

// Clause analysis and word translation ask the rows of each clause's and constituent's words
// again: the sentence's memory answers them, so that no word's first row of a table is asked of the
// dictionary twice in a sentence.
TEST_F(SentenceMemoryTest, TheClausesTakeTheirWordsRowsFromTheSentencesMemory) {
  std::map<std::string, int> asked;
  dictionary_.DictDb->SetQueryObserver([&](const std::string& sql, const SqlParams& params) {
    // The first row of a table by one column (FirstWordRow); an empty word aside, which the verb
    // lists ask of the dictionary themselves.
    const bool firstRow = sql.find("WHERE eword = ? ORDER BY rowid LIMIT 1") != std::string::npos ||
                          sql.find("WHERE altword = ? ORDER BY rowid LIMIT 1") != std::string::npos;
    if (!firstRow || params.empty() || params.front().AsText().empty()) return;
    std::string key = sql;
    for (const SqlValue& param : params) key += "|" + param.AsText();
    ++asked[key];
  });
  for (const char* english :
       {"The book that I bought yesterday is interesting.", "He lost his job and now he is looking for work.",
        "whoever does not work will not eat."}) {
    asked.clear();
    TranslateText(english);
    EXPECT_FALSE(asked.empty()) << english;
    for (const auto& [query, times] : asked) EXPECT_EQ(times, 1) << english << ": " << query;
  }
  dictionary_.DictDb->SetQueryObserver(nullptr);
}

}  // namespace
}  // namespace orunel::testing
