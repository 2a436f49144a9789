// "There is/are ..." on rows built by hand: the clause is cut into the thing that is there and the
// place or time where it is, with the tense, negation and question of "be"; any other clause with
// "there" is left to the ordinary cut.
#include "engine/sentence/frame/existential_clauses.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

// Find turns each hand-built row into a looked-up word with Rows, then asks FindExistential over
// the shipped lexicon. An empty optional means the clause is no existential one and is left to the
// ordinary cut.
std::optional<FramedClause> Find(const std::vector<std::string>& rows) {
  const LookedUp looked = Rows(rows);
  return FindExistential(ShippedDictionaryLexicon(), looked.call, looked.words);
}

// Rows shared by the cases below. Each is a word followed by the fields Rows reads, so a case
// spells out only the words it is about.
const char* const kThere = "there 0 0 0 0 3 0";
const char* const kIs = "is 5 0 0 0 0 0";
const char* const kA = "a 0 0 0 0 0 0";
const char* const kThe = "the 0 0 0 0 0 0";
const char* const kIn = "in 0 0 0 1 0 0";

TEST(ExistentialClausesTest, TheThingAndWhereItIs) {
  // "there is no water in the bottle": "no" leaves the thing and sets negated, so the thing is the
  // bare noun, while the place keeps its preposition and article.
  const auto water =
      Find({kThere, kIs, "no 0 0 0 0 0 0", "water 0 8 2 0 0 0", kIn, kThe, "bottle 0 8 2 0 0 0"});
  ASSERT_TRUE(water);
  EXPECT_EQ(water->frame, CaseFrame::Existential);
  EXPECT_EQ(water->tense, FrameTense::Present);
  EXPECT_TRUE(water->negated) << "no water";
  EXPECT_FALSE(water->question);
  EXPECT_EQ(water->verbGroup, Words{"is"});
  EXPECT_EQ(water->thing, Words{"water"});
  EXPECT_EQ(water->place, (Words{"in", "the", "bottle"}));
  EXPECT_EQ(water->thingNumber, ThingNumber::One);

  // "of" stays in the thing; a number above one makes it people or things.
  const auto girls = Find({kThere, "were 5 0 0 0 0 1", "three 0 0 0 0 0 11", "girls 0 6 0 0 0 0 1", kIn, kThe,
                           "garden 0 8 2 0 0 0"});
  ASSERT_TRUE(girls);
  EXPECT_EQ(girls->tense, FrameTense::Past);
  // "three" stays in the thing, and with a plural noun after it the number is People rather than
  // One.
  EXPECT_EQ(girls->thing, (Words{"three", "girls"}));
  EXPECT_EQ(girls->thingNumber, ThingNumber::People);
  const auto cup =
      Find({kThere, kIs, kA, "cup 0 8 2 0 0 0", "of 0 0 0 1 0 0", "tea 0 8 2 0 0 0", "here 0 0 0 0 3 0"});
  ASSERT_TRUE(cup);
  // "of" does not end the thing, so "a cup of tea" is one thing, and "here" alone is the place.
  EXPECT_EQ(cup->thing, (Words{"a", "cup", "of", "tea"}));
  EXPECT_EQ(cup->place, Words{"here"});

  const auto meeting =
      Find({kThere, "will 1 0 2 0 0 4", "be 5 0 0 0 0 0", kA, "meeting 0 8 2 0 0 0", "tomorrow 0 0 0 0 3 0"});
  ASSERT_TRUE(meeting);
  EXPECT_EQ(meeting->tense, FrameTense::Future);
  EXPECT_EQ(meeting->place, Words{"tomorrow"});
}

TEST(ExistentialClausesTest, NothingNobodyAndNoOneAreNotThere) {
  // "nothing" is both the thing and the negation; no "no" stands before it.
  const auto nothing = Find({kThere, kIs, "nothing 0 8 2 0 0 0", kIn, kThe, "box 0 8 2 0 0 0"});
  ASSERT_TRUE(nothing);
  EXPECT_TRUE(nothing->negated);
  EXPECT_EQ(nothing->thing, Words{"nothing"});
  const auto noOne = Find({kThere, kIs, "no 0 0 0 0 0 0", "one 0 0 0 0 0 11", "here 0 0 0 0 3 0"});
  ASSERT_TRUE(noOne);
  EXPECT_TRUE(noOne->negated);
  // The two rows "no" and "one" come out as the single thing "nobody", negated.
  EXPECT_EQ(noOne->thing, Words{"nobody"});
  EXPECT_EQ(noOne->place, Words{"here"});
}

TEST(ExistentialClausesTest, QuestionsOpenedByBeOrAskingHowMany) {
  // "be" before "there" opens a question. A person-noun given without gender counts as Person, not
  // People or One.
  const auto doctor = Find({kIs, kThere, kA, "doctor 0 7 0 0 0 0", "here 0 0 0 0 3 0"});
  ASSERT_TRUE(doctor);
  EXPECT_TRUE(doctor->question);
  EXPECT_FALSE(doctor->negated);
  EXPECT_EQ(doctor->thing, (Words{"a", "doctor"}));
  EXPECT_EQ(doctor->thingNumber, ThingNumber::Person) << "one person named without gender";

  // A modal before "there" asks as well, and the tense is read from the modal.
  const auto willBe = Find({"will 1 0 2 0 0 4", kThere, "be 5 0 0 0 0 0", kA, "bus 0 8 2 0 0 0"});
  ASSERT_TRUE(willBe);
  EXPECT_TRUE(willBe->question);
  EXPECT_EQ(willBe->tense, FrameTense::Future);
  EXPECT_EQ(willBe->thing, (Words{"a", "bus"}));

  // "howmany" is one word as WithMarks marks it. It stays in the thing, so countAsked is set and
  // the plural noun makes the number Things.
  const auto books = Find({WithMarks("howmany 0 0 0 0 5 0"), "books 0 8 2 0 0 0 1", "are 5 0 0 0 0 0", kThere,
                           "on 0 0 0 1 0 0", kThe, "shelf 0 8 2 0 0 0"});
  ASSERT_TRUE(books);
  EXPECT_TRUE(books->countAsked);
  EXPECT_EQ(books->thing, WithMarks(Words{"howmany", "books"}));
  EXPECT_EQ(books->place, (Words{"on", "the", "shelf"}));
  EXPECT_EQ(books->thingNumber, ThingNumber::Things);
}

TEST(ExistentialClausesTest, ThereAsAPlaceOrBeforeAClauseIsLeftToTheCut) {
  // None of these may give a frame: "there" as a place after the verb or subject, a participle,
  // infinitive or relative clause after the thing, no thing at all, "will" without "be", or "how
  // many" with no noun.
  const std::vector<std::vector<std::string>> others = {
      {"he 0 5 0 0 1 0", "lives 1 0 0 0 0 0", kThere},
      {"was 5 0 0 0 0 1", "she 0 6 0 0 1 0", kThere},
      {kThere, kIs, kA, "man 0 5 0 0 0 0", "waiting 2 0 0 0 0 3"},
      {kThere, kIs, "nothing 0 8 2 0 0 0", "to 0 0 0 1 0 0", "eat 1 0 0 0 0 0"},
      {kThere, kIs, kA, "boy 0 5 0 0 0 0", "who 0 0 0 0 5 0", "sings 1 0 0 0 0 0"},
      {kThere, kIs},
      {kThere, "will 1 0 2 0 0 4", kA, "meeting 0 8 2 0 0 0"},
      {"howmany 0 0 0 0 5 0", "are 5 0 0 0 0 0", kThere},
  };
  for (const auto& rows : others) {
    std::string sentence;
    // The failure message shows the sentence, built from the word before each row's first blank.
    for (const std::string& row : rows) sentence += row.substr(0, row.find(' ')) + " ";
    EXPECT_FALSE(Find(rows)) << sentence;
  }
}

// The question of the clause, from the question as the cut found it.
TEST(ExistentialClausesTest, TheClauseAsksAsBeAndThereAsk) {
  FramedClause stated;
  ClauseQuestion cut;
  // A default cut and an unasked clause stay a statement.
  EXPECT_EQ(ExistentialQuestion(cut, stated).Mood, Mood::Statement);

  // "is there a doctor here": asked, whatever the cut took it for.
  FramedClause asked;
  asked.question = true;
  // The clause's own question wins: AuxQuestion even though the cut saw a statement.
  EXPECT_EQ(ExistentialQuestion(cut, asked).Mood, Mood::AuxQuestion);

  // "how many boys are there": the predicate states, the question words are in the thing, and the
  // sentence asks.
  FramedClause counted;
  counted.question = true;
  counted.countAsked = true;
  ClauseQuestion howMany;
  howMany.Mood = Mood::AuxQuestion;
  howMany.LeadingWhCount = 2;
  howMany.WhPhrase = "howmany boys";
  // With countAsked the question words already sit in the thing, so the predicate states.
  // LeadingWhCount goes from 2 to 0 and WhPhrase is emptied, while WordAsked keeps the sentence a
  // question.
  const ClauseQuestion settled = ExistentialQuestion(howMany, counted);
  EXPECT_EQ(settled.Mood, Mood::Statement);
  EXPECT_EQ(settled.LeadingWhCount, 0);
  EXPECT_EQ(settled.WhPhrase, "");
  EXPECT_TRUE(settled.WordAsked);
}

TEST(ExistentialClausesTest, ThePlaceOpensTheClauseAndTheThingEndsIt) {
  FramedClause clause;
  clause.place = {"in", "the", "room"};
  clause.verbGroup = {"are"};
  clause.thing = {"five", "boys"};
  // ExistentialParts puts the place in the Subject slot and the thing in Rest, with the verb group
  // between them.
  const Constituents parts = ExistentialParts(clause);
  EXPECT_EQ(parts.Subject, (Words{"in", "the", "room"}));
  EXPECT_EQ(parts.VerbGroup, Words{"are"});
  EXPECT_EQ(parts.Rest, (Words{"five", "boys"}));
}

}  // namespace
}  // namespace orunel::testing
