// Case frames on constituents and rows built by hand, over a small dictionary compiled by the
// dictionary compiler whose verb table names each verb's frame: need, want, like, know, have,
// tell and cost have one, eat has none.
#include "engine/sentence/frame/case_frames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/sentence_rules.h"
#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

// A fixture that runs the frame chooser on a hand-built clause: each test gives the word rows, the
// subject and the verb group as blank-separated strings, and the fixture supplies the dictionary.
class CaseFramesTest : public ::testing::Test {
 protected:
  // The frame of the clause cut into subject, verb group and rest, as the register's frame group
  // chooses it without the existential cut; the sentence's words are the rows' words.
  std::optional<FramedClause> Frame(const std::vector<std::string>& rows, const std::string& subject,
                                    const std::string& verbGroup, Mood mood = Mood::Statement,
                                    const std::string& whPhrase = "") {
    // Rows turns the row strings into the looked-up call and words that ChooseFrame receives
    // below.
    const LookedUp looked = Rows(rows);
    Constituents parts;
    parts.Subject = WordsBetweenBlanks(subject);
    parts.VerbGroup = WordsBetweenBlanks(verbGroup);
    // Runs on the same words ChooseFrame later receives, so parts and the word list agree.
    PlaceGivenPhrases(looked.words, parts);
    ClauseQuestion question;
    question.Mood = mood;
    question.WhPhrase = whPhrase;
    // With existential_clauses off, a clause can be framed only through its verb's frame cell or
    // as an age, never cut as an existential.
    RuleSwitches rules;
    rules.SwitchOff("existential_clauses");
    // The brace list's fifth value is true just when a question phrase was given, so a wh question
    // always passes both the phrase and the flag.
    return ChooseFrame(
        rules, {looked.call, parts, looked.words, question, !whPhrase.empty(), false, fixture_.dictionary()});
  }

  // Each verb row's Wordid is the trailing number on the verb rows in the tests (101 need, 103
  // like, 106 told, 108 eat). Row 108 has an empty frame cell, which is how eat gets no frame. The
  // word table adds one entry, need, with id 101.
  FixtureDictionary fixture_{
      "case_frames", WithShippedLexicon({{"word", WordRows().Add(Entry("need", " ").Vid(1).Id(101)).Tsv()},
                                         {"verb",
                                          "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n"
                                          "101\tதேவைப்படு\t1\t\t0\tdative-need\n"
                                          "102\tவேண்டு\t1\t\t0\tdative-want\n"
                                          "103\tபிடி\t1\t\t0\tdative-like\n"
                                          "104\tதெரி\t1\t\t0\tdative-know\n"
                                          "105\tஇரு\t1\t\t0\tpossessor\n"
                                          "106\tசொல்\t1\t\t0\taddressee\n"
                                          "107\tவிலையாகு\t1\t\t0\tprice\n"
                                          "108\tசாப்பிடு\t1\t\t0\t\n"}})};
};

// Shared rows; kNeed ends in 101, which ties it to the dative-need verb row.
const char* const kI = "i 0 1 0 0 1 0";
const char* const kA = "a 0 0 0 0 0 0";
const char* const kBook = "book 0 8 2 0 0 0";
const char* const kNeed = "need 1 0 0 0 0 0 0 101";

// Names match exactly: a capitalised "Possessor", the bare prefix "dative", the empty cell and
// names of frames no verb row may carry all give None.
TEST(CaseFrameNamedTest, TheVerbTablesFrameCells) {
  EXPECT_EQ(CaseFrameNamed("dative-need"), CaseFrame::DativeNeed);
  EXPECT_EQ(CaseFrameNamed("dative-want"), CaseFrame::DativeWant);
  EXPECT_EQ(CaseFrameNamed("dative-like"), CaseFrame::DativeLike);
  EXPECT_EQ(CaseFrameNamed("dative-know"), CaseFrame::DativeKnow);
  EXPECT_EQ(CaseFrameNamed("possessor"), CaseFrame::Possessor);
  EXPECT_EQ(CaseFrameNamed("addressee"), CaseFrame::Addressee);
  EXPECT_EQ(CaseFrameNamed("price"), CaseFrame::Price);
  for (const char* cell : {"", "dative", "Possessor", "age", "existential"})
    EXPECT_EQ(CaseFrameNamed(cell), CaseFrame::None) << cell;
}

// One name per frame: a verb's frame cell reads back as its frame; the frames no verb row names
// (the existential, an age, an adjective's experiencer) have a name for the trace and the
// framepredicate table, never a verb's. Every framepredicate row names a frame.
TEST(CaseFrameNamedTest, EachFrameHasOneNameThatTheTablesUse) {
  // The eight frames a verb row may name must survive name-then-parse unchanged.
  for (CaseFrame frame :
       {CaseFrame::DativeNeed, CaseFrame::DativeWant, CaseFrame::DativeLike, CaseFrame::DativeKnow,
        CaseFrame::Possessor, CaseFrame::Addressee, CaseFrame::Hearer, CaseFrame::Price})
    EXPECT_EQ(CaseFrameNamed(CaseFrameName(frame)), frame) << CaseFrameName(frame);
  // These four have a printable name, but parsing it gives None, so a verb table naming one of
  // them leaves the verb unframed.
  for (CaseFrame frame : {CaseFrame::None, CaseFrame::Existential, CaseFrame::Age, CaseFrame::Experiencer}) {
    EXPECT_FALSE(CaseFrameName(frame).empty());
    EXPECT_EQ(CaseFrameNamed(CaseFrameName(frame)), CaseFrame::None) << CaseFrameName(frame);
  }
  // Blank lines, lines starting with '#' and the header row starting "frame\t" are skipped; each
  // remaining row's first tab-separated cell must equal some frame's name.
  const std::string table = ShippedSource("framepredicate");
  size_t rows = 0;
  for (const std::string& line : SplitAt(table, '\n')) {
    if (line.empty() || line[0] == '#' || line.rfind("frame\t", 0) == 0) continue;
    const std::string frame = line.substr(0, line.find('\t'));
    bool named = false;
    // Walks the enum values from 0 up to Experiencer; the loop takes that range to hold every
    // frame.
    for (int k = 0; k <= static_cast<int>(CaseFrame::Experiencer); ++k)
      named = named || CaseFrameName(static_cast<CaseFrame>(k)) == frame;
    EXPECT_TRUE(named) << frame;
    ++rows;
  }
  // Without this, a table with no data rows would pass vacuously.
  EXPECT_GT(rows, 0u);
}

TEST_F(CaseFramesTest, AFrameVerbGivesItsFrameTenseAndNegation) {
  // "i need a book": the verb group keeps only "need", the noun phrase after it becomes the thing,
  // and one book gives ThingNumber::One.
  const auto need = Frame({kI, kNeed, kA, kBook}, "i", "need a book");
  ASSERT_TRUE(need);
  EXPECT_EQ(need->frame, CaseFrame::DativeNeed);
  EXPECT_EQ(need->tense, FrameTense::Present);
  EXPECT_FALSE(need->negated);
  EXPECT_FALSE(need->question);
  EXPECT_EQ(need->verbGroup, Words{"need"});
  EXPECT_EQ(need->thing, (Words{"a", "book"}));
  EXPECT_EQ(need->thingNumber, ThingNumber::One);

  // Same verb id 101 as the present; the tense comes from the row, not from the frame cell.
  const auto needed =
      Frame({"he 0 5 0 0 1 0", "needed 1 0 0 0 0 1 0 101", "money 0 8 2 0 0 0"}, "he", "needed money");
  ASSERT_TRUE(needed);
  EXPECT_EQ(needed->tense, FrameTense::Past);

  // The auxiliary and "not" stay in the verb group and set negated.
  const auto doNot =
      Frame({"we 0 2 0 0 1 0", "do 1 0 0 0 0 4", "not 6 0 0 0 0 0", kNeed, kA, "car 0 8 2 0 0 0"}, "we",
            "do not need a car");
  ASSERT_TRUE(doNot);
  EXPECT_TRUE(doNot->negated);
  EXPECT_EQ(doNot->verbGroup, (Words{"do", "not", "need"}));

  // "will" before the frame verb gives Future.
  const auto will =
      Frame({"she 0 6 0 0 1 0", "will 1 0 2 0 0 4", kNeed, kA, "bag 0 8 2 0 0 0"}, "she", "will need a bag");
  ASSERT_TRUE(will);
  EXPECT_EQ(will->tense, FrameTense::Future);

  // Id 103 leads to the dative-like row.
  const auto likes =
      Frame({"she 0 6 0 0 1 0", "likes 1 0 0 0 0 0 0 103", "tea 0 8 2 0 0 0"}, "she", "likes tea");
  ASSERT_TRUE(likes);
  EXPECT_EQ(likes->frame, CaseFrame::DativeLike);
}

TEST_F(CaseFramesTest, NoFrameForAnotherVerbAVerbAfterItOrNoSubject) {
  // An empty frame cell (108) and an id with no verb row (999) both leave the clause unframed.
  EXPECT_FALSE(Frame({kI, "eat 1 0 0 0 0 0 0 108", "rice 0 8 2 0 0 0"}, "i", "eat rice"));
  EXPECT_FALSE(Frame({kI, "eat 1 0 0 0 0 0 0 999", "rice 0 8 2 0 0 0"}, "i", "eat rice")) << "no verb row";
  // A "to" infinitive or an -ing form after the frame verb leaves the clause to the verb's own
  // shape, as "need to go" is an obligation.
  EXPECT_FALSE(Frame({kI, kNeed, "to 0 0 0 1 0 0", "go 1 0 0 0 0 0"}, "i", "need to go"));
  EXPECT_FALSE(Frame({kI, "like 1 0 0 0 0 0 0 103", "swimming 2 0 0 0 0 3"}, "i", "like swimming"));
  EXPECT_FALSE(Frame({kNeed, kA, kBook}, "", "need a book")) << "a command has no one who needs";
  // A participle is no frame verb's tense (has been sold, is needed).
  EXPECT_FALSE(Frame({"it 0 8 0 0 1 0", "is 5 0 0 0 0 0", "needed 1 0 0 0 0 2 0 101"}, "it", "is needed"));
}

TEST_F(CaseFramesTest, QuestionsTakeTheFrameWhenTheyAskForTheThing) {
  // The auxiliary row comes first among the rows, while the verb group is given as "does like
  // tea"; question is set and the frame stays DativeLike.
  const auto does =
      Frame({"does 1 0 0 0 0 4", "she 0 6 0 0 1 0", "like 1 0 0 0 0 0 0 103", "tea 0 8 2 0 0 0"}, "she",
            "does like tea", Mood::AuxQuestion);
  ASSERT_TRUE(does);
  EXPECT_TRUE(does->question);
  EXPECT_EQ(does->frame, CaseFrame::DativeLike);

  // "would you like" offers a thing: what one wants.
  const auto would = Frame({"would 1 0 0 0 0 5", "you 0 3 0 0 1 0", "like 1 0 0 0 0 0 0 103",
                            "some 0 0 0 0 0 0", "tea 0 8 2 0 0 0"},
                           "you", "would like some tea", Mood::AuxQuestion);
  ASSERT_TRUE(would);
  // The verb row is 103 (like), yet "would" before it turns the frame into DativeWant; the thing
  // is the words after the verb.
  EXPECT_EQ(would->frame, CaseFrame::DativeWant);
  EXPECT_EQ(would->thing, (Words{"some", "tea"}));

  // Question words that ask for the thing are the thing.
  const auto which = Frame({"which 0 0 0 0 5 0", "book 0 8 2 0 0 0", "do 1 0 0 0 0 4", "you 0 3 0 0 1 0",
                            "want 1 0 0 0 0 0 0 102"},
                           "you", "do want", Mood::DoQuestion, "which book");
  ASSERT_TRUE(which);
  EXPECT_EQ(which->frame, CaseFrame::DativeWant);
  EXPECT_TRUE(which->thingAsked);
  EXPECT_EQ(which->thing, (Words{"which", "book"}));
  // Any other question word leaves the clause its verb.
  EXPECT_FALSE(Frame({"where 0 0 0 0 5 0", "do 1 0 0 0 0 4", "you 0 3 0 0 1 0", "need 1 0 0 0 0 0 0 101"},
                     "you", "do need", Mood::DoQuestion, "where"));
}

TEST_F(CaseFramesTest, ThePersonToldIsTheAddressee) {
  // Two noun phrases follow told: the first, "the teacher", is the addressee and the second the
  // thing.
  const auto told = Frame({"she 0 6 0 0 1 0", "told 1 0 0 0 0 1 0 106", "the 0 0 0 0 0 0",
                           "teacher 0 5 0 0 0 0", "the 0 0 0 0 0 0", "news 0 8 2 0 0 0"},
                          "she", "told the teacher the news");
  ASSERT_TRUE(told);
  EXPECT_EQ(told->frame, CaseFrame::Addressee);
  EXPECT_EQ(told->addressee, (Words{"the", "teacher"}));
  EXPECT_EQ(told->thing, (Words{"the", "news"}));
  EXPECT_EQ(told->verbGroup, Words{"told"});
  // A thing told with no person keeps the verb's own shape.
  EXPECT_FALSE(
      Frame({"he 0 5 0 0 1 0", "told 1 0 0 0 0 1 0 106", kA, "story 0 8 2 0 0 0"}, "he", "told a story"));
}

TEST_F(CaseFramesTest, AnAgeInThePresentIsAFrameOfItsOwn) {
  // WithMarks gives the rows and the verb group their marked form, so "yearsold" reaches
  // ChooseFrame as a marked token; the number before it is the thing.
  const auto ten =
      Frame(WithMarks({"he 0 5 0 0 1 0", "is 5 0 0 0 0 0", "ten 0 0 0 0 0 11", "yearsold 0 8 0 0 0 0"}), "he",
            WithMarks("is ten yearsold"));
  ASSERT_TRUE(ten);
  EXPECT_EQ(ten->frame, CaseFrame::Age);
  EXPECT_EQ(ten->thing, Words{"ten"});
  EXPECT_FALSE(ten->negated);
  // The past keeps the copula.
  EXPECT_FALSE(
      Frame(WithMarks({"he 0 5 0 0 1 0", "was 5 0 0 0 0 1", "ten 0 0 0 0 0 11", "yearsold 0 8 0 0 0 0"}),
            "he", WithMarks("was ten yearsold")));
}

// The FramedClause is built by hand, so no dictionary is needed.
TEST(CaseFramePartsTest, TheThingLeavesTheVerbGroupForTheRest) {
  FramedClause need;
  need.frame = CaseFrame::DativeNeed;
  need.verbGroup = {"need"};
  need.verbGroupRows = {1};
  need.thing = {"a", "book"};
  need.thingRows = {2, 3};
  Constituents parts;
  parts.VerbGroup = {"need", "a", "book"};
  parts.VerbGroupRows = {1, 2, 3};
  parts.Rest = {"today"};
  parts.RestRows = {4};
  // The thing's words leave the verb group and go in front of what Rest already held. Row numbers
  // move with them, so each word list stays the same length as its rows.
  MoveThingToRest(need, parts);
  EXPECT_EQ(parts.VerbGroup, Words{"need"});
  EXPECT_EQ(parts.Rest, (Words{"a", "book", "today"}));
  // Each word keeps its row.
  EXPECT_EQ(parts.VerbGroupRows, PhraseRows{1});
  EXPECT_EQ(parts.RestRows, (PhraseRows{2, 3, 4}));
}

// "what do you know about him": the question words are the thing; the verb group's tail goes
// before them, and they leave the question's place.
TEST(CaseFramePartsTest, QuestionWordsThatAreTheThingLeaveTheQuestion) {
  FramedClause know;
  know.frame = CaseFrame::DativeKnow;
  know.verbGroup = {"know"};
  know.verbGroupRows = {3};
  know.thing = {"what"};
  know.thingRows = {0};
  know.thingAsked = true;
  Constituents parts;
  parts.VerbGroup = {"know"};
  parts.VerbGroupRows = {3};
  parts.VerbTail = {"about", "him"};
  parts.VerbTailRows = {4, 5};
  // With thingAsked, the thing comes from the question (row 0), and VerbTail follows it into Rest
  // and is emptied: Rest becomes what, about, him with rows 0, 4, 5.
  MoveThingToRest(know, parts);
  EXPECT_EQ(parts.VerbGroup, Words{"know"});
  EXPECT_EQ(parts.Rest, (Words{"what", "about", "him"}));
  EXPECT_EQ(parts.RestRows, (PhraseRows{0, 4, 5}));
  EXPECT_TRUE(parts.VerbTail.empty());

  ClauseQuestion asked;
  asked.Mood = Mood::DoQuestion;
  asked.LeadingWhCount = 1;
  asked.WhPhrase = "what";
  // FramedQuestion clears only the wh phrase; the mood and the count of leading question words are
  // kept.
  const ClauseQuestion framed = FramedQuestion(asked, know);
  EXPECT_EQ(framed.WhPhrase, "");
  EXPECT_EQ(framed.Mood, Mood::DoQuestion);
  EXPECT_EQ(framed.LeadingWhCount, 1);
  // Question words that are not the thing stay where the question puts them.
  know.thingAsked = false;
  EXPECT_EQ(FramedQuestion(asked, know).WhPhrase, "what");
}

TEST(CaseFramePartsTest, TheSubjectTakesTheFramesCase) {
  FramedClause clause;
  clause.frame = CaseFrame::DativeNeed;
  // The subject is recast in English with a case mark after it: "i" becomes "me" with the dative
  // mark, while a noun phrase keeps its words.
  EXPECT_EQ(FramedSubject(ShippedDictionaryLexicon(), "i", clause), WithMarks("me ofor"));
  EXPECT_EQ(FramedSubject(ShippedDictionaryLexicon(), "my brother", clause), WithMarks("my brother ofor"));
  clause.frame = CaseFrame::Possessor;
  // Possessor gives the -இடம் mark; with People as the thing number, the dative takes its place.
  EXPECT_EQ(FramedSubject(ShippedDictionaryLexicon(), "she", clause), WithMarks("her ohas"));
  // People one has, as kin, are had in the dative.
  clause.thingNumber = ThingNumber::People;
  EXPECT_EQ(FramedSubject(ShippedDictionaryLexicon(), "she", clause), WithMarks("her ofor"));
  clause.frame = CaseFrame::DativeKnow;
  clause.thingNumber = ThingNumber::One;
  // A person object that is known is written after the subject with the accusative mark.
  clause.personObject = true;
  clause.thing = {"him"};
  EXPECT_EQ(FramedSubject(ShippedDictionaryLexicon(), "we", clause), WithMarks("us ofor him oacc"));
  clause.frame = CaseFrame::Price;
  // Price writes the subject as the owner of "price" with no case mark; "it" takes the possessive
  // "its".
  EXPECT_EQ(FramedSubject(ShippedDictionaryLexicon(), "the ticket", clause), "the ticket of price");
  EXPECT_EQ(FramedSubject(ShippedDictionaryLexicon(), "it", clause), "its price");
}

TEST(CaseFramePartsTest, ThePredicateByFrameTenseNegationAndQuestion) {
  FramedClause clause;
  clause.frame = CaseFrame::DativeNeed;
  // FramePredicate returns the predicate in the lexicon's encoding; TamToUnicode lets it be
  // checked as Tamil script.
  EXPECT_EQ(TamToUnicode(FramePredicate(ShippedDictionaryLexicon(), clause)), "தேவை");
  clause.negated = true;
  EXPECT_EQ(TamToUnicode(FramePredicate(ShippedDictionaryLexicon(), clause)), "தேவை இல்லை");
  // negated carries over from the line before, so like here is the negative present.
  clause.frame = CaseFrame::DativeLike;
  EXPECT_EQ(TamToUnicode(FramePredicate(ShippedDictionaryLexicon(), clause)), "பிடிக்காது");
  clause.negated = false;
  clause.question = true;
  clause.tense = FrameTense::Past;
  EXPECT_EQ(TamToUnicode(FramePredicate(ShippedDictionaryLexicon(), clause)), "பிடித்ததா");
  // "have" agrees with people, as இரு does; a thing that is there has the possessor's predicate.
  clause = FramedClause{};
  clause.frame = CaseFrame::Possessor;
  clause.thingNumber = ThingNumber::People;
  EXPECT_EQ(TamToUnicode(FramePredicate(ShippedDictionaryLexicon(), clause)), "இருக்கிறார்கள்");
  // Existential is set here directly, with no rule switches involved, so its predicate agrees with
  // the plural thing in the past.
  clause.frame = CaseFrame::Existential;
  clause.thingNumber = ThingNumber::Things;
  clause.tense = FrameTense::Past;
  EXPECT_EQ(TamToUnicode(FramePredicate(ShippedDictionaryLexicon(), clause)), "இருந்தன");
  clause.frame = CaseFrame::Price;
  clause.tense = FrameTense::Future;
  EXPECT_EQ(TamToUnicode(FramePredicate(ShippedDictionaryLexicon(), clause)), "ஆகும்");
}

}  // namespace
}  // namespace orunel::testing
