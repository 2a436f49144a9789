// Adjective frames on rows built by hand, over a small dictionary whose adjframe table gives
// hungry and tired an experiencer's predicate, "accustomed to" one with a complement, "fond of" the
// frame of "like", "kind to" a complement with -இடம், "good at" one read as skilful, and "sure" the
// speaker's certainty.
#include "engine/sentence/frame/adjective_frames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"
#include "support/fixture_dictionary.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

class AdjectiveFramesTest : public ::testing::Test {
 protected:
  // The frame of the clause cut into subject, verb group and rest; the sentence's words are the
  // rows' words.
  std::optional<FramedClause> Frame(const Words& rows, const std::string& subject,
                                    const std::string& verbGroup, const std::string& rest = "",
                                    Mood mood = Mood::Statement) {
    const LookedUp looked = Rows(rows);
    Constituents parts;
    parts.Subject = WordsBetweenBlanks(subject);
    parts.VerbGroup = WordsBetweenBlanks(verbGroup);
    parts.Rest = WordsBetweenBlanks(rest);
    PlaceGivenPhrases(looked.words, parts);
    return FindAdjectiveFrame(lexicon(), looked.call, parts, looked.words, mood);
  }

  Words WordsAfterComplements(const Words& rows, const SentenceBuffers& buffers = {}) {
    LookedUp looked = Rows(rows);
    ChooseAdjectiveComplements(lexicon(), looked.call, looked.words, buffers);
    for (int r = 0; r < looked.call.WordRowCount; ++r)
      EXPECT_EQ(looked.call.WordAttributes.Text(r, kAttrWord), looked.words[static_cast<size_t>(r)]) << r;
    return looked.words;
  }

  // One dictionary for the suite: compiling it is the slow part.
  static const Lexicon& lexicon() {
    static FixtureDictionary fixture{
        "adjective_frames",
        WithShippedLexicon(
            {{"adjframe",
              "eword\tpreposition\tframe\tsense\tpresent\tpast\tnegative\tpastnegative\treading\n"
              "hungry\t\texperiencer\t\tபசிக்கிறது\tபசித்தது\tபசிக்கவில்லை\tபசிக்கவில்லை\n"
              "tired\t\texperiencer\t\tகளைப்பாக இருக்கிறது\tகளைப்பாக இருந்தது\tகளைப்பாக "
              "இல்லை\tகளைப்பாக இருக்கவில்லை\n"
              "accustomed\tto\texperiencer\t\tபழக்கம்\tபழக்கமாக இருந்தது\tபழக்கமில்லை\tபழக்கமாக "
              "இருக்கவில்லை\n"
              "fond\tof\tdative-like\n"
              "kind\tto\tcomplement\tohas\n"
              "good\tat\tcomplement\tat\t\t\t\t\tskilful\n"
              "sure\t\tcertainty\tsurely\n"}})};
    return fixture.dictionary().WordLexicon();
  }
};

const char* const kI = "i 0 1 0 0 1 0";
const char* const kAm = "am 5 0 0 0 0 0";
const char* const kWas = "was 5 0 0 0 0 1";
const char* const kNot = "not 6 0 0 0 0 0";
const char* const kHungry = "hungry 0 0 0 0 2 0";
const char* const kTo = "to 0 0 0 1 0 0";
const char* const kThe = "the 0 0 0 0 0 0";

// Statement, question, negative and past: the frame, its tense and polarity, and the thing.
TEST_F(AdjectiveFramesTest, AnExperiencerInEveryMood) {
  struct Case {
    Words rows;
    std::string subject, group, rest;
    Mood mood;
    FrameTense tense;
    bool negated, question;
    Words thing;
  };
  const Case cases[] = {
      {{kI, kAm, kHungry}, "i", "am hungry", "", Mood::Statement, FrameTense::Present, false, false, {}},
      {{"are 5 0 0 0 0 0", "you 0 3 0 0 1 0", kHungry},
       "you",
       "hungry",
       "",
       Mood::AuxQuestion,
       FrameTense::Present,
       false,
       true,
       {}},
      {{kI, kAm, kNot, kHungry},
       "i",
       "am not hungry",
       "",
       Mood::Statement,
       FrameTense::Present,
       true,
       false,
       {}},
      {{"she 0 6 0 0 1 0", kWas, "very 0 0 0 0 3 0", "tired 0 0 0 0 2 0"},
       "she",
       "was very tired",
       "",
       Mood::Statement,
       FrameTense::Past,
       false,
       false,
       {"very"}},
      // The children are people; the dog a living thing.
      {{kThe, "children 0 7 1 0 0 0", "were 5 0 0 0 0 1", kHungry},
       "the children",
       "were hungry",
       "",
       Mood::Statement,
       FrameTense::Past,
       false,
       false,
       {}},
      {{kThe, "dog 0 8 1 0 0 0", "is 5 0 0 0 0 0", kHungry, "now 0 0 0 0 3 0"},
       "the dog",
       "is hungry",
       "now",
       Mood::Statement,
       FrameTense::Present,
       false,
       false,
       {}},
      // A complement is the thing, from the verb group or the rest.
      {{kI, kAm, "accustomed 0 0 0 0 2 0", kTo, kThe, "cold 0 8 2 0 0 0"},
       "i",
       "am accustomed",
       "to the cold",
       Mood::Statement,
       FrameTense::Present,
       false,
       false,
       {"the", "cold"}},
      {{kI, kAm, "fond 0 0 0 0 2 0", "of 0 0 0 1 0 0", "music 0 8 2 0 0 0"},
       "i",
       "am fond of music",
       "",
       Mood::Statement,
       FrameTense::Present,
       false,
       false,
       {"music"}},
  };
  for (const Case& c : cases) {
    const auto frame = Frame(c.rows, c.subject, c.group, c.rest, c.mood);
    ASSERT_TRUE(frame) << c.group;
    EXPECT_EQ(frame->frame,
              c.group.find("fond") == std::string::npos ? CaseFrame::Experiencer : CaseFrame::DativeLike)
        << c.group;
    EXPECT_EQ(frame->tense, c.tense) << c.group;
    EXPECT_EQ(frame->negated, c.negated) << c.group;
    EXPECT_EQ(frame->question, c.question) << c.group;
    EXPECT_EQ(frame->thing, c.thing) << c.group;
  }
  // The predicate stands for the verb group up to the adjective; the complement is the thing.
  EXPECT_EQ(Frame({kI, kAm, kNot, kHungry}, "i", "am not hungry")->verbGroup, (Words{"am", "not", "hungry"}));
  EXPECT_EQ(Frame(cases[7].rows, "i", "am fond of music")->verbGroup, (Words{"am", "fond"}));
}

TEST_F(AdjectiveFramesTest, APersonLikedKeepsTheObjectCase) {
  const auto fond =
      Frame({"she 0 6 0 0 1 0", "is 5 0 0 0 0 0", "fond 0 0 0 0 2 0", "of 0 0 0 1 0 0", "him 0 5 0 0 1 0"},
            "she", "is fond of him");
  ASSERT_TRUE(fond);
  EXPECT_TRUE(fond->personObject);
  FramedClause rested = *fond;
  Constituents parts;
  parts.VerbGroup = {"is", "fond", "of", "him"};
  MoveThingToRest(rested, parts);
  EXPECT_EQ(parts.VerbGroup, (Words{"is", "fond"}));
  EXPECT_TRUE(parts.Rest.empty());
}

TEST_F(AdjectiveFramesTest, NoFrameForAThingAVerbAFutureOrAnotherPreposition) {
  const struct {
    Words rows;
    std::string subject, group, rest;
  } cases[] = {
      // Water is not hungry or cold: a thing keeps the copula.
      {{kThe, "water 0 8 2 0 0 0", "is 5 0 0 0 0 0", kHungry}, "the water", "is hungry", ""},
      {{"it 0 8 0 0 1 0", "is 5 0 0 0 0 0", kHungry}, "it", "is hungry", ""},
      // Words the adjective alone does not take: tired of waiting, too tired to walk.
      {{kI, kAm, "tired 0 0 0 0 2 0", "of 0 0 0 1 0 0", "waiting 1 0 0 0 0 3"},
       "i",
       "am tired",
       "of waiting"},
      {{kI, kAm, "tired 0 0 0 0 2 0", kTo, "walk 1 0 0 0 0 0"}, "i", "am tired", "to walk"},
      // "accustomed to" and a verb; "accustomed" with no "to".
      {{kI, kAm, "accustomed 0 0 0 0 2 0", kTo, "go 1 0 0 0 0 0"}, "i", "am accustomed", "to go"},
      {{"he 0 5 0 0 1 0", kWas, "accustomed 0 0 0 0 2 0"}, "he", "was accustomed", ""},
      // A future, a verb group of another verb, an adjective without a row.
      {{kI, "will 1 0 2 0 0 4", "be 5 0 0 0 0 0", kHungry}, "i", "will be hungry", ""},
      {{kI, "ate 1 0 0 0 0 1", "rice 0 8 2 0 0 0"}, "i", "ate rice", ""},
      {{kI, kAm, "tall 0 0 0 0 2 0"}, "i", "am tall", ""},
      // "kind to" is no dative frame.
      {{"she 0 6 0 0 1 0", "is 5 0 0 0 0 0", "kind 0 0 0 0 2 0", kTo, "animals 0 7 1 0 0 0"},
       "she",
       "is kind",
       "to animals"},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(Frame(c.rows, c.subject, c.group, c.rest)) << c.group << " " << c.rest;
}

TEST_F(AdjectiveFramesTest, TheExperiencersPredicateByTensePolarityAndQuestion) {
  FramedClause clause = *Frame({kI, kAm, kHungry}, "i", "am hungry");
  const struct {
    FrameTense tense;
    bool negated, question;
    const char* tamil;
  } cases[] = {
      {FrameTense::Present, false, false, "பசிக்கிறது"}, {FrameTense::Present, false, true, "பசிக்கிறதா"},
      {FrameTense::Past, false, false, "பசித்தது"},      {FrameTense::Past, false, true, "பசித்ததா"},
      {FrameTense::Present, true, false, "பசிக்கவில்லை"}, {FrameTense::Present, true, true, "பசிக்கவில்லையா"},
  };
  for (const auto& c : cases) {
    clause.tense = c.tense;
    clause.negated = c.negated;
    clause.question = c.question;
    EXPECT_EQ(TamToUnicode(ExperiencerPredicate(clause)), c.tamil);
  }
  FramedClause used =
      *Frame({kI, kAm, "accustomed 0 0 0 0 2 0", kTo, "it 0 8 0 0 1 0"}, "i", "am accustomed to it");
  used.question = true;
  EXPECT_EQ(TamToUnicode(ExperiencerPredicate(used)), "பழக்கமா");
  used.question = false;
  used.tense = FrameTense::Past;
  EXPECT_EQ(TamToUnicode(ExperiencerPredicate(used)), "பழக்கமாக இருந்தது");
}

// The question's -ஆ by the predicate's last letter, on rows that are no shipped frame's.
TEST(AskedPredicateTest, TheQuestionsAaJoinsTheLastLetter) {
  const struct {
    const char* statement;
    const char* question;
  } cases[] = {
      {"இருக்கிறது", "இருக்கிறதா"},  // -உ
      {"பழக்கம்", "பழக்கமா"},         // a dead consonant
      {"இல்லை", "இல்லையா"},          // -ஐ takes யா
      {"சரி இல்லை", "சரி இல்லையா"},  // the last word only
      {"நல்ல", "நல்லா"},             // -அ takes the sign
      {"பீஜு", "பீஜா"},              // a grantha consonant's -உ
      {"சரி", "சரி"},              // -இ: no such end, left as it is
      {"", ""},
  };
  for (const auto& c : cases) {
    FramedClause clause;
    clause.adjective.present = *UnicodeToTam(c.statement);
    clause.question = true;
    EXPECT_EQ(TamToUnicode(ExperiencerPredicate(clause)), c.question) << c.statement;
  }
}

TEST_F(AdjectiveFramesTest, AComplementTakesTheEndingOfTheRowsSense) {
  const std::string owner = MarkWord(CaseMark::Owner);
  EXPECT_EQ(WordsAfterComplements(
                {"she 0 6 0 0 1 0", "is 5 0 0 0 0 0", "kind 0 0 0 0 2 0", kTo, "animals 0 7 1 0 0 0"}),
            (Words{"she", "is", "kind", owner, "animals"}));
  EXPECT_EQ(WordsAfterComplements({"be 5 0 0 0 0 0", "kind 0 0 0 0 2 0", kTo, "him 0 5 0 0 1 0"}),
            (Words{"be", "kind", owner, "him"}));
  // The row's reading stands for the adjective.
  EXPECT_EQ(WordsAfterComplements({"he 0 5 0 0 1 0", "is 5 0 0 0 0 0", "good 0 0 0 0 2 0", "at 0 0 0 1 0 0",
                                   "maths 0 8 2 0 0 0"}),
            (Words{"he", "is", "skilful", "at", "maths"}));
  // No "be" before it, another preposition, or a frame of another kind: the words stay.
  EXPECT_EQ(WordsAfterComplements({"kind 0 0 0 0 2 0", kTo, "him 0 5 0 0 1 0"}),
            (Words{"kind", "to", "him"}));
  EXPECT_EQ(WordsAfterComplements({kI, kAm, "kind 0 0 0 0 2 0", "of 0 0 0 1 0 0", "heart 0 8 2 0 0 0"}),
            (Words{"i", "am", "kind", "of", "heart"}));
  EXPECT_EQ(WordsAfterComplements({kI, kAm, "accustomed 0 0 0 0 2 0", kTo, "it 0 8 0 0 1 0"}),
            (Words{"i", "am", "accustomed", "to", "it"}));
  // An adjective held as a token (its first reading a noun) is asked by its English word.
  SentenceBuffers buffers;
  buffers.HeldWords = {"kind"};
  const std::string token = std::string(kHeldWordPrefix) + "00000";
  EXPECT_EQ(
      WordsAfterComplements({"be 5 0 0 0 0 0", token + " 0 0 0 0 2 0", kTo, "him 0 5 0 0 1 0"}, buffers),
      (Words{"be", token, owner, "him"}));
}

TEST_F(AdjectiveFramesTest, TheSpeakersCertaintyIsAnAdverbOfTheClause) {
  const struct {
    const char* english;
    const char* rewritten;
  } cases[] = {
      {"i am sure she will come.", "surely she will come."},
      {"we are sure that the train will come.", "surely the train will come."},
      {"i am sure my brother knows it", "surely my brother knows it"},
      // Someone else's certainty, a doubt, "sure of", "sure to" and "sure" alone stay.
      {"he is sure she will come.", "he is sure she will come."},
      {"i am not sure she will come.", "i am not sure she will come."},
      {"i am sure of it.", "i am sure of it."},
      {"i am sure to come.", "i am sure to come."},
      {"i am sure.", "i am sure."},
      {"i am happy she will come.", "i am happy she will come."},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = WordsBetweenBlanks(c.english);
    SpeakersCertainty(lexicon(), words);
    EXPECT_EQ(JoinWithBlanks(words), c.rewritten);
  }
}

}  // namespace
}  // namespace orunel::testing
