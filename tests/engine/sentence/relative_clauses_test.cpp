// Relative clauses on rows built by hand: where the clause about a noun begins and ends, inside
// the subject (up to the main verb) and after the main verb (to the end), opened by a relative
// word or by its own subject (a contact clause); and the sentences that hold none. The translation
// runs the clause with the relative mark first and holds its Tamil after the article, before the
// rest of the noun phrase.
#include "engine/sentence/clauses/relative_clauses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"
#include "tamil/tam_literal.h"

namespace orunel::testing {
namespace {

std::optional<RelativeClause> Find(const std::vector<std::string>& rows) {
  const LookedUp looked = Rows(rows);
  return FindRelativeClause(ShippedDictionaryLexicon(), looked.call.WordAttributes, looked.call.WordRowCount);
}

// word vid nid evid pid oid tense
const char* const kThe = "the 0 0 0 0 0 0";
const char* const kGirl = "girl 0 6 0 0 0 0";
const char* const kWho = "who 0 0 0 0 0 0";
const char* const kThat = "that 0 0 0 0 0 0";
const char* const kWon = "won 1 0 0 0 0 1";
const char* const kRace = "race 0 8 2 0 0 0";
const char* const kIs = "is 5 0 0 0 0 0";
const char* const kMy = "my 0 0 0 0 0 0";
const char* const kSister = "sister 0 6 0 0 0 0";
const char* const kI = "i 0 1 0 0 1 0";
const char* const kHe = "he 0 5 0 0 1 0";
const char* const kRead = "read 1 0 0 0 0 1";
const char* const kBook = "book 0 8 2 0 0 0";
const char* const kGave = "gave 1 0 0 0 0 1";
const char* const kMe = "me 0 1 0 0 1 0";
const char* const kLate = "late 0 0 0 0 2 0";

struct Expected {
  std::string before, article, nounPhrase, word, clause, after;
};

void ExpectClause(const std::vector<std::string>& rows, const Expected& expected) {
  const std::optional<RelativeClause> found = Find(rows);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Before, expected.before);
  EXPECT_EQ(found->Article, expected.article);
  EXPECT_EQ(found->NounPhrase, expected.nounPhrase);
  EXPECT_EQ(found->Word, expected.word);
  EXPECT_EQ(found->Clause, expected.clause);
  EXPECT_EQ(found->After, expected.after);
}

TEST(RelativeClausesTest, AClauseInsideTheSubjectEndsWhereTheMainVerbBegins) {
  // The girl who won the race is my sister.
  ExpectClause({kThe, kGirl, kWho, kWon, kThe, kRace, kIs, kMy, kSister},
               {"", "the", "girl", "who", "won the race", "is my sister"});
  // The car that he bought last year is red: the clause has a subject of its own.
  ExpectClause({kThe, "car 0 8 2 0 0 0", kThat, kHe, "bought 1 0 0 0 0 1", "last 0 0 0 0 2 0",
                "year 0 8 2 0 0 0", kIs, "red 0 0 0 0 2 0"},
               {"", "the", "car", "that", "he bought last year", "is red"});
  // The students who did not study failed the exam: the whole verb group stays in the clause.
  ExpectClause({kThe, "students 0 7 1 0 0 0", kWho, "did 1 0 0 0 0 1", "not 6 0 0 0 0 0", "study 1 0 0 0 0 0",
                "failed 1 0 0 0 0 1", kThe, "exam 0 8 2 0 0 0"},
               {"", "the", "students", "who", "did not study", "failed the exam"});
}

TEST(RelativeClausesTest, AClauseAfterTheMainVerbRunsToTheEndOrToTheNextConnector) {
  // I read the book that you gave me: the person after the verb is whom the book went to (எனக்கு).
  ExpectClause(
      {kI, kRead, kThe, kBook, kThat, "you 0 3 0 0 1 0", kGave, kMe},
      {"i read", "the", "book", "that", "you gave " + std::string(MarkWord(CaseMark::To)) + " me", ""});
  // This is the shirt I bought yesterday: a contact clause opens with its subject.
  ExpectClause(
      {"this 0 8 0 0 0 0", kIs, kThe, "shirt 0 8 2 0 0 0", kI, "bought 1 0 0 0 0 1", "yesterday 0 0 0 0 3 0"},
      {"this is", "the", "shirt", "", "i bought yesterday", ""});
  // A preposition at the clause's end has its noun outside the clause (the people I work with).
  ExpectClause(
      {kI, "like 1 0 0 0 0 0", kThe, "people 0 7 1 0 0 0", kI, "work 1 0 0 0 0 0", "with 0 0 0 1 0 0"},
      {"i like", "the", "people", "", "i work", ""});
  // The girl who is not here is sick: a tensed "is" opens the main verb group after the clause's.
  ExpectClause({kThe, kGirl, kWho, kIs, "not 6 0 0 0 0 0", "here 0 0 0 0 3 0", kIs, "sick 0 0 0 0 2 0"},
               {"", "the", "girl", "who", "is not here", "is sick"});
  // He met the man who sold the car and he paid.
  ExpectClause({kHe, "met 1 0 0 0 0 1", kThe, "man 0 5 0 0 0 0", kWho, "sold 1 0 0 0 0 1", kThe,
                "car 0 8 2 0 0 0", "and 0 0 0 0 0 0", kHe, "paid 1 0 0 0 0 1"},
               {"he met", "the", "man", "who", "sold the car", "and he paid"});
}

// After the main verb, "and" and the same relative word open a second clause on the same noun,
// which runs to the next connector; "and" before another word leaves the first clause alone.
TEST(RelativeClausesTest, ASecondClauseOnTheSameNounFollowsAndAndItsRelativeWord) {
  const char* const kWhich = "which 0 0 0 0 0 0";
  const char* const kAnd = "and 0 0 0 0 0 0";
  const struct {
    std::vector<std::string> rows;
    const char* clause;
    const char* second;
    const char* after;
  } cases[] = {
      {{kI, "liked 1 0 0 0 0 1", kThe, "house 0 8 2 0 0 0", kWhich, kHe, "built 1 0 0 0 0 1", kAnd, kWhich,
        "she 0 6 0 0 1 0", "painted 1 0 0 0 0 1"},
       "he built",
       "she painted",
       ""},
      {{kI, "liked 1 0 0 0 0 1", kThe, "house 0 8 2 0 0 0", kWhich, kHe, "built 1 0 0 0 0 1", kAnd, kWho,
        "she 0 6 0 0 1 0", "painted 1 0 0 0 0 1"},
       "he built",
       "",
       "and who she painted"},
      {{kHe, "met 1 0 0 0 0 1", kThe, "man 0 5 0 0 0 0", kWho, "sold 1 0 0 0 0 1", kThe, "car 0 8 2 0 0 0",
        kAnd, kHe, "paid 1 0 0 0 0 1"},
       "sold the car",
       "",
       "and he paid"},
  };
  for (const auto& c : cases) {
    std::string text;
    for (const std::string& row : c.rows) text += row.substr(0, row.find(' ')) + " ";
    const std::optional<RelativeClause> found = Find(c.rows);
    ASSERT_TRUE(found) << text;
    EXPECT_EQ(found->Clause, c.clause) << text;
    EXPECT_EQ(found->SecondClause, c.second) << text;
    EXPECT_EQ(found->After, c.after) << text;
  }
}

TEST(RelativeClausesTest, ARelativeAfterAPrepositionOrAWordForAllPeopleOpensItsClause) {
  // The city in which I live is big: read as "the city I live in", the preposition goes.
  ExpectClause({kThe, "city 0 8 2 0 0 0", "in 0 0 0 1 0 0", "which 0 8 2 0 5 0", kI, "live 1 0 0 0 0 0", kIs,
                "big 0 0 0 0 2 0"},
               {"", "the", "city", "which", "i live", "is big"});
  // Everyone who came was happy: வந்த அனைவரும்.
  ExpectClause({"everyone 0 7 1 0 2 0", kWho, "came 1 0 0 0 0 1", "was 5 0 0 0 0 1", "happy 0 0 0 0 2 0"},
               {"", "", "everyone", "who", "came", "was happy"});
}

TEST(RelativeClausesTest, TwoVerbsOfTheClauseInsideTheSubjectStayInIt) {
  // The man who came and sat here is my uncle: the clause runs past "and" to the main verb.
  ExpectClause({kThe, "man 0 5 0 0 0 0", kWho, "came 1 0 0 0 0 1", "and 0 0 0 0 0 0", "sat 1 0 0 0 0 1",
                "here 0 0 0 0 3 0", kIs, kMy, "uncle 0 5 0 0 0 0"},
               {"", "the", "man", "who", "came and sat here", "is my uncle"});
}

TEST(RelativeClausesTest, APersonsPronounAfterTheVerbOfAnObjectRelativeIsTheRecipient) {
  const std::string to = MarkWord(CaseMark::To);
  // This is the letter which you sent me; the song she sang us (a contact clause).
  ExpectClause({"this 0 8 0 0 0 0", kIs, kThe, "letter 0 8 2 0 0 0", "which 0 0 0 0 5 0", "you 0 3 0 0 1 0",
                "sent 1 0 0 0 0 1", kMe},
               {"this is", "the", "letter", "which", "you sent " + to + " me", ""});
  ExpectClause({kI, "liked 1 0 0 0 0 1", kThe, "song 0 8 2 0 0 0", "she 0 6 0 0 1 0", "sang 1 0 0 0 0 1",
                "us 0 2 0 0 1 0"},
               {"i liked", "the", "song", "", "she sang " + to + " us", ""});
  // After "where" the pronoun is the object (the house where you saw me); "it" is no person.
  ExpectClause({"this 0 8 0 0 0 0", kIs, kThe, "house 0 8 2 0 0 0", "where 0 0 0 0 5 0", "you 0 3 0 0 1 0",
                "saw 1 0 0 0 0 1", kMe},
               {"this is", "the", "house", "where", "you saw me", ""});
  ExpectClause(
      {kI, "lost 1 0 0 0 0 1", kThe, "box 0 8 2 0 0 0", kThat, "you 0 3 0 0 1 0", kGave, "it 0 8 0 0 1 0"},
      {"i lost", "the", "box", "that", "you gave it", ""});
}

TEST(RelativeClausesTest, ThatAfterANounThatHoldsAStatementOpensWhatItHolds) {
  // The fact that he came surprised me: what the fact holds, in the subject.
  const std::vector<std::string> fact = {
      kThe, "fact 0 8 2 0 0 0", kThat, kHe, "came 1 0 0 0 0 1", "surprised 1 0 0 0 0 1", kMe};
  ExpectClause(fact, {"", "the", "fact", "that", "he came", "surprised me"});
  EXPECT_TRUE(Find(fact)->Complement);
  // I heard the news that she won: after a reporting verb as well.
  const std::vector<std::string> news = {kI,    "heard 1 0 0 0 0 1", kThe, "news 0 8 2 0 0 0",
                                         kThat, "she 0 6 0 0 1 0",   kWon};
  ExpectClause(news, {"i heard", "the", "news", "that", "she won", ""});
  EXPECT_TRUE(Find(news)->Complement);
  // The news that he brought was good: "bring" is not said without its object, so the clause
  // left it out, and the noun is that object: a relative clause.
  const std::vector<std::string> brought = {
      kThe, "news 0 8 2 0 0 0", kThat, kHe, "brought 1 0 0 0 0 1", "was 5 0 0 0 0 1", "good 0 0 0 0 2 0"};
  ExpectClause(brought, {"", "the", "news", "that", "he brought", "was good"});
  EXPECT_FALSE(Find(brought)->Complement);
  // After a noun of no such class the clause is a relative one (the car that he bought).
  EXPECT_FALSE(
      Find({kThe, "car 0 8 2 0 0 0", kThat, kHe, "left 1 0 0 0 0 1", kIs, "red 0 0 0 0 2 0"})->Complement);
}

TEST(RelativeClausesTest, NoRelativeClauseWithoutANounBeforeItOrAVerbInIt) {
  const std::vector<std::vector<std::string>> none = {
      // "that" opens what is said: after a verb, an adjective, or a reporting verb's object.
      {kHe, "said 1 0 0 0 0 1", kThat, "she 0 6 0 0 1 0", "will 0 0 0 0 0 5", "come 1 0 0 0 0 0"},
      {kHe, kIs, "so 0 0 0 0 3 0", "tall 0 0 0 0 2 0", kThat, kHe, "touched 1 0 0 0 0 1", kThe,
       "roof 0 8 2 0 0 0"},
      {kHe, "told 1 0 0 0 0 1", kThe, "man 0 5 0 0 0 0", kThat, kHe, "was 5 0 0 0 0 1", kLate},
      // A question word opens the sentence; "who" after a pronoun.
      {kWho, "came 1 0 0 0 0 1"},
      {"which 0 0 0 0 5 0", kBook, "did 1 0 0 0 0 1", "you 0 3 0 0 1 0", kRead},
      {"it 0 8 0 0 1 0", kIs, kHe, kWho, "came 1 0 0 0 0 1"},
      // A question word is no noun a clause describes (ask her what she wants), and a question
      // word after a preposition asks (the question of who is at fault).
      {"ask 1 0 0 0 0 0", "her 0 6 0 0 1 0", "what 0 8 2 0 5 0", "she 0 6 0 0 1 0", "wants 1 0 0 0 0 0"},
      {kThe, "question 0 8 2 0 0 0", "of 0 0 0 1 0 0", kWho, kIs, "at 0 0 0 1 0 0", "fault 0 8 2 0 0 0"},
      // "when" after a noun is a time, and a relative word without a verb after it opens nothing.
      {kI, "remember 1 0 0 0 0 0", kThe, "day 0 8 2 0 0 0", "when 0 0 0 0 5 0", kHe, "came 1 0 0 0 0 1"},
      {kThe, kGirl, kWho},
      {kThe, kGirl, kWon, kThe, kRace},
      // "that" with a clause that lacks nothing says what the noun holds: "be" or a passive, or a
      // noun phrase after its verb (the theory that men tell tales).
      {kThe, "news 0 8 2 0 0 0", kThat, kThe, "visitors 0 7 1 0 0 0", "were 5 0 0 0 0 1", "lost 1 0 0 0 0 2",
       "spread 1 0 0 0 0 1"},
      {kHe, "liked 1 0 0 0 0 1", kThe, "theory 0 8 2 0 0 0", kThat, "men 0 7 1 0 0 0", "tell 1 0 0 0 0 0",
       "tales 0 7 2 0 0 0"},
      // A pronoun after a noun opens no contact clause where a clause opens the sentence, or where
      // no main verb follows in the subject.
      {"after 0 0 0 1 0 0", kHe, "saw 1 0 0 0 0 1", kThe, "film 0 8 2 0 0 0", kHe, "left 1 0 0 0 0 1"},
      {"according 0 0 0 1 0 0", "to 0 0 0 1 0 0", "his 0 0 0 0 0 0", "statement 0 8 2 0 0 0", kHe,
       "was 5 0 0 0 0 1", kLate},
  };
  for (const auto& rows : none) {
    std::string text;
    for (const std::string& row : rows) text += row.substr(0, row.find(' ')) + " ";
    EXPECT_FALSE(Find(rows)) << text;
  }
}

// The halves translator of a test: records each text and answers with a Tamil stand-in.
class RecordingHalves : public HalfTranslator {
 public:
  std::string TranslateHalf(const std::string& text, int, const std::string&, int) override {
    texts.push_back(text);
    return texts.size() == 1 ? "RELATIVE" : "MAIN";
  }
  std::vector<std::string> texts;
};

TEST(RelativeClausesTest, TheClauseIsTranslatedFirstWithTheMarkAndHeldBeforeItsNoun) {
  RecordingHalves halves;
  SentenceBuffers buffers;
  buffers.HeldParts = {"earlier passage"};
  ClauseFlags flags;
  flags.RelativeClause = -1;  // a clause whose verb was never built
  const RelativeClause relative{"i read", "the", "book", "you gave me", "", "that"};
  EXPECT_EQ(TranslateRelativeClause(relative, halves, buffers, flags), "MAIN");
  EXPECT_EQ(flags.RelativeClause, 0) << "the main clause's verb takes no participle";
  ASSERT_EQ(halves.texts.size(), 2u);
  EXPECT_EQ(halves.texts[0], OpeningWith(ClauseMark::Relative) + "you gave me");
  ASSERT_EQ(buffers.HeldParts.size(), 2u);
  EXPECT_EQ(buffers.HeldParts[1], "RELATIVE");
  EXPECT_EQ(buffers.RelativeParts, std::vector<size_t>{1});
  EXPECT_EQ(halves.texts[1], "i read the " + std::string(kPassagePrefix) + "00001 book");
}

// Each clause on the noun is translated with the mark; their participles stand before it in the
// English order, a comma between.
TEST(RelativeClausesTest, ASecondClauseIsTranslatedWithTheMarkAndHeldAfterTheFirst) {
  RecordingHalves halves;
  SentenceBuffers buffers;
  ClauseFlags flags;
  RelativeClause relative{"i liked", "the", "house", "he built", "", "which"};
  relative.SecondClause = "she painted";
  EXPECT_EQ(TranslateRelativeClause(relative, halves, buffers, flags), "MAIN");
  ASSERT_EQ(halves.texts.size(), 3u);
  EXPECT_EQ(halves.texts[0], OpeningWith(ClauseMark::Relative) + "he built");
  EXPECT_EQ(halves.texts[1], OpeningWith(ClauseMark::Relative) + "she painted");
  ASSERT_EQ(buffers.HeldParts.size(), 1u);
  EXPECT_EQ(buffers.HeldParts[0], "RELATIVE, MAIN");
  EXPECT_EQ(halves.texts[2], "i liked the " + std::string(kPassagePrefix) + "00000 house");
}

TEST(RelativeClausesTest, WhatANounHoldsIsTranslatedAsAStatementClosedByEnra) {
  RecordingHalves halves;
  SentenceBuffers buffers;
  ClauseFlags flags;
  RelativeClause holds{"", "the", "fact", "he came", "surprised me", "that"};
  holds.Complement = true;
  EXPECT_EQ(TranslateRelativeClause(holds, halves, buffers, flags), "MAIN");
  ASSERT_EQ(halves.texts.size(), 2u);
  EXPECT_EQ(halves.texts[0], "he came") << "no relative mark: the verb keeps its finite form";
  ASSERT_EQ(buffers.HeldParts.size(), 1u);
  EXPECT_EQ(buffers.HeldParts[0], "RELATIVE" + tam({32, 226, 161, 248}));  // " என்ற"
  EXPECT_EQ(halves.texts[1], "the " + std::string(kPassagePrefix) + "00000 fact surprised me");
}

}  // namespace
}  // namespace orunel::testing
