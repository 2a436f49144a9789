// The English form builder's spelling rules, one row per verb: the -ed, -ing and -s forms.
#include "dictionary/english_verb_forms.h"

#include <gtest/gtest.h>

namespace orunel {
namespace {

TEST(EnglishVerbForms, RetETenseFollowsTheSpellingRules) {
  struct Case {
    std::string present, past, ing, s;
  };
  const Case cases[] = {
      {"walk", "walked", "walking", "walks"},       // consonant pair
      {"love", "loved", "loving", "loves"},         // final e
      {"agree", "agreed", "agreeing", "agrees"},    // final e after e, o or y keeps it before -ing
      {"tie", "tied", "tying", "ties"},             // ie: -ying
      {"veto", "vetoed", "vetoing", "vetoes"},      // final o after a consonant: -es
      {"radio", "radioed", "radioing", "radios"},   //
      {"ski", "skied", "skiing", "skis"},           // final i
      {"try", "tried", "trying", "tries"},          // y after a consonant
      {"play", "played", "playing", "plays"},       // y after a vowel
      {"miss", "missed", "missing", "misses"},      // a hissing ending takes -es
      {"watch", "watched", "watching", "watches"},  //
      {"wish", "wished", "wishing", "wishes"},      //
      {"fix", "fixed", "fixing", "fixes"},          // x and w never double
      {"show", "showed", "showing", "shows"},       //
      {"buzz", "buzzed", "buzzing", "buzzes"},      //
      {"stop", "stopped", "stopping", "stops"},     // single vowel in one syllable: doubled
      {"visit", "visited", "visiting", "visits"},   // an earlier vowel: not doubled
      {"open", "opened", "opening", "opens"},
      {"rain", "rained", "raining", "rains"},                // two vowels: not doubled
      {"STOP", "STOPPed", "STOPPing", "STOPs"},              // the double keeps its case
      {"TRY", "TRied", "TRYing", "TRies"},                   // y in upper case
      {"b", "bed", "bing", "bs"},                            // missing letters count as consonants
      {"give up", "give upped", "give upping", "give ups"},  // the blank is a consonant
      {"  walk ", "walked", "walking", "walks"},             // trimmed first
      {"", "", "", ""},
      {"   ", "", "", ""},
  };
  for (const Case& c : cases) {
    std::string verb = c.present;
    EXPECT_EQ(RetETense(verb, 1), c.past) << c.present;
    EXPECT_EQ(RetETense(verb, 3), c.ing) << c.present;
    EXPECT_EQ(RetETense(verb, 4), c.s) << c.present;
  }
}

TEST(EnglishVerbForms, AnotherPartWorksWithAnEmptyEnding) {
  const std::pair<std::string, std::string> cases[] = {{"walk", "walk"}, {"rain", "rain"}, {"stop", ""},
                                                       {"love", ""},     {"try", ""},      {"go", ""}};
  for (const auto& [present, expected] : cases) {
    std::string verb = present;
    EXPECT_EQ(RetETense(verb, 2), expected) << present;
  }
}

TEST(EnglishVerbForms, RetETenseTrimsItsArgumentInPlace) {
  std::string verb = "  walk  ";
  RetETense(verb, 1);
  EXPECT_EQ(verb, "walk");
}

// The plural the noun form proposes follows the same spelling.
TEST(EnglishVerbForms, RegularPluralsOfNouns) {
  const std::pair<std::string, std::string> cases[] = {
      {"cat", "cats"}, {"box", "boxes"},   {"church", "churches"}, {"bus", "buses"}, {"city", "cities"},
      {"day", "days"}, {"hero", "heroes"}, {"zoo", "zoos"},        {" ", ""}};
  for (const auto& [noun, plural] : cases) EXPECT_EQ(RegularPlural(noun), plural) << noun;
}

TEST(EnglishVerbForms, LetterTypes) {
  for (const char* vowel : {"a", "e", "i", "o", "u", "A", "E", "U"})
    EXPECT_EQ(EnglishLetterType(vowel), "V") << vowel;
  for (const char* other : {"y", "Y", "b", "1", " ", "", "ae", "\xE8"})
    EXPECT_EQ(EnglishLetterType(other), "K") << other;
}

// The wizard takes a verb only in English letters; "zunk1" was stored as a verb.
TEST(EnglishVerbForms, AVerbIsSpeltInEnglishLetters) {
  for (const char* verb : {"walk", "Walk", "give up", "cross-check", "o'clock", "x"})
    EXPECT_TRUE(IsEnglishVerbSpelling(verb)) << verb;
  for (const char* other : {"zunk1", "1", "", " ", "walk ", " walk", "give  up", "-walk", "walk-", "walk!",
                            "caf\xE9", "walk\tup", "walk_up"})
    EXPECT_FALSE(IsEnglishVerbSpelling(other)) << other;
}

TEST(EnglishVerbForms, FillEnglishFormsProposesTheFiveBoxes) {
  EnglishVerbForms boxes;
  ASSERT_TRUE(FillEnglishForms(" walk ", boxes));
  EXPECT_EQ(boxes, (EnglishVerbForms{"walk", "walked", "walked", "walking", "walks"}));

  ASSERT_TRUE(FillEnglishForms("echo", boxes));
  EXPECT_EQ(boxes, (EnglishVerbForms{"echo", "echoed", "echoed", "echoing", "echoes"}));

  boxes = {"a", "b", "c", "d", "e"};
  EXPECT_FALSE(FillEnglishForms("   ", boxes));
  EXPECT_EQ(boxes, (EnglishVerbForms{"a", "b", "c", "d", "e"})) << "a blank verb changes nothing";
}

}  // namespace
}  // namespace orunel
