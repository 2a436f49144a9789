// The Translate command and the text driver: preparing the run, splitting the text into
// sentences, end marks, progress and abort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/text_driver_fixture.h"

namespace orunel::testing {
namespace {

TEST_F(TextDriverTest, TheEndSaysHowManySentencesWereNotTranslated) {
  const std::pair<const char*, const char*> cases[] = {
      {"I go. He saw xyzzy. You come.", "Translation completed | 1 sentence not translated"},
      {"Xyzzy. I go. xyzzy again.", "Translation completed | 2 sentences not translated"},
      {"I go. ... You come.", "Translation completed"},  // pieces without words are not given up
      {"I go.", "Translation completed"},                // the count starts afresh with every run
  };
  for (const auto& [english, status] : cases) {
    TranslatePane(english);
    EXPECT_EQ(host_.statusPanels[1], status) << english;
  }
}

// A sentence the analysis could not read whole keeps its Tamil, and the end of the run counts it
// as it counts sentences given up.
TEST_F(TextDriverTest, TheEndSaysHowManySentencesWereOnlyPartlyAnalysed) {
  const std::pair<const char*, const char*> cases[] = {
      {"I go. A muddle here. You come.", "Translation completed | 1 sentence was only partly analysed"},
      {"Muddle. I go. xyzzy. muddle again.",
       "Translation completed | 1 sentence not translated | 2 sentences were only partly analysed"},
      {"I go.", "Translation completed"},  // the count starts afresh with every run
  };
  for (const auto& [english, status] : cases) {
    EXPECT_NE(TranslatePane(english), "") << english;
    EXPECT_EQ(host_.statusPanels[1], status) << english;
  }
  EXPECT_EQ(TranslatePane("A muddle here."), "<a muddle here>. ");
}

TEST_F(TextDriverTest, SplitsTheTextIntoSentences) {
  struct Case {
    const char* english;
    std::vector<std::string> sentences;
    const char* tamil;
  };
  const Case cases[] = {
      {"", {}, ""},
      {"I go", {"i go"}, "<i go>. "},
      {"I go. You come", {"i go", "you come"}, "<i go>. <you come>. "},
      {"I go.\r\nYou come.", {"i go", "you come"}, "<i go>. \r\n<you come>. "},
      {"one\r\ntwo", {"one", "two"}, "<one>. \r\n<two>. "},
      {"It costs 3.5 rupees.", {"it costs 3.5 rupees"}, "<it costs 3.5 rupees>. "},
      {"It costs 3. 5 rupees.", {"it costs 3", "5 rupees"}, "<it costs 3>. <5 rupees>. "},
      {"Read this (see p. 5) now.", {"read this (see p. 5) now"}, "<read this (see p. 5) now>. "},
      {"where are you?", {"where are you"}, "<where are you>? "},
      // An exclamation keeps its "!"; a question its "?" whether or not the sentence reads as one.
      {"Stop! Go.", {"stop", "go"}, "<stop>! <go>. "},
      {"you go? Yes; go", {"you go", "yes", "go"}, "<you go>? <yes>. <go>. "},
      {"a.. b.", {"a", "b"}, "<a>. <b>. "},
      {"don't read john's book", {"don't read john's book"}, "<don't read john's book>. "},
      {"I've the hon'ble judge", {"i\"ve the hon'ble judge"}, "<i\"ve the hon'ble judge>. "},
      // A typographic apostrophe inside a word is an apostrophe; the typographic quotes are quotes.
      {"it\x92s \x93ok\x94", {"it's \"ok\""}, "<it's \"ok\">. "},
      {"\x91it\x92 don\x92t", {"\"it\" don't"}, "<\"it\" don't>. "},
      {"go., come.", {"go", "come"}, "<go>. <come>. "},
  };
  for (const auto& c : cases) {
    engine_.sentences.clear();
    EXPECT_EQ(TranslatePane(c.english), c.tamil) << c.english;
    EXPECT_EQ(engine_.sentences, c.sentences) << c.english;
  }
}

// Each sentence knows whether its English ends in "?", so that a form that may ask or state is
// read as its writer marked it; the last piece of an abbreviation's sentence decides.
TEST_F(TextDriverTest, EachSentenceKnowsWhetherItsEnglishEndsInAQuestionMark) {
  TranslatePane("May I go? He came. May we stay? Is it mr. Rao? He went");
  EXPECT_EQ(engine_.endsWithQuestionMark, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(TextDriverTest, JoinsThePieceAfterAnAbbreviation) {
  EXPECT_EQ(TranslatePane("He met Mr. Smith."), "<he met mr. smith>. ");
  EXPECT_EQ(engine_.sentences, (std::vector<std::string>{"he met mr", "he met mr. smith"}));
  EXPECT_EQ(engine_.lastPieces, (std::vector<int>{0, 0}));

  // No piece follows: the sentence is translated once more with LastPiece set.
  engine_.sentences.clear();
  engine_.lastPieces.clear();
  EXPECT_EQ(TranslatePane("He met Mr"), "<he met mr>. ");
  EXPECT_EQ(engine_.lastPieces, (std::vector<int>{0, -1}));
}

TEST_F(TextDriverTest, PreparesTheRunAndReportsItsEnd) {
  host_.tamilPane = "old";
  host_.abortRequested = -1;
  context_.Clause.VerbGroupCount = 3;
  context_.Buffers.HeldParts = {"x"};
  bool paneDisabledDuringRun = false;
  host_.whileProcessingEvents = [&] { paneDisabledDuringRun = !host_.tamilPaneEnabled; };

  EXPECT_EQ(TranslatePane("I go. You come."), "<i go>. <you come>. ");
  EXPECT_TRUE(paneDisabledDuringRun);
  EXPECT_TRUE(host_.tamilPaneEnabled);
  EXPECT_EQ(host_.abortRequested, 0);
  EXPECT_EQ(context_.Clause.VerbGroupCount, 0);
  EXPECT_TRUE(context_.Buffers.HeldParts.empty());
  EXPECT_EQ(host_.statusPanels[1], "Translation completed");
  EXPECT_EQ(host_.statusPanels[2], "");
  // The empty remainder after the last full stop counts as a piece but is never visited.
  EXPECT_EQ(host_.progressValue, 50);
  EXPECT_FALSE(engine_.Running());
}

TEST_F(TextDriverTest, AsksForThePreferencesWhenTheSettingIsOne) {
  const struct {
    const char* setting;
    bool shown;
  } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"yes", false}, {"2", false}};
  for (const auto& c : cases) {
    host_.questions.clear();
    if (c.setting)
      host_.settings["Options/Ask for User Option"] = c.setting;
    else
      host_.settings.erase("Options/Ask for User Option");
    TranslatePane("go");
    EXPECT_EQ(!host_.questions.empty() && host_.questions.front() == "preferences", c.shown)
        << (c.setting ? c.setting : "(not stored)");
  }
}

TEST_F(TextDriverTest, ReportsProgressAfterEachSentence) {
  std::vector<std::string> panel1;
  std::vector<std::string> panel2;
  host_.whileProcessingEvents = [&] {
    panel1.push_back(host_.statusPanels[1]);
    panel2.push_back(host_.statusPanels[2]);
  };
  TranslatePane("a. b. c. d. e.");
  // What the panels showed while each following sentence was handled.
  EXPECT_EQ(panel1, (std::vector<std::string>{"Translation is in process",
                                              " 0%  Translation completed (Press 'Esc' to Abort !)",
                                              " 20%  Translation completed (Press 'Esc' to Abort !)",
                                              " 40%  Translation completed (Press 'Esc' to Abort !)",
                                              " 60%  Translation completed (Press 'Esc' to Abort !)"}));
  EXPECT_EQ(panel2, (std::vector<std::string>{"", "", "||||||||||", "||||||||||||||||||||",
                                              "||||||||||||||||||||||||||||||"}));
  EXPECT_EQ(host_.statusPanels[1], "Translation completed");
}

TEST_F(TextDriverTest, EscDropsTheSentenceBeingTranslatedAndStops) {
  host_.whileProcessingEvents = [&] {
    if (host_.eventsProcessed == 3) engine_.RequestStop();
  };
  EXPECT_EQ(TranslatePane("a. b. c. d. e."), "<a>. <b>. ");
  EXPECT_EQ(engine_.sentences, (std::vector<std::string>{"a", "b", "c"}));
  // Not "completed": how far the aborted run got.
  EXPECT_EQ(host_.statusPanels[1], "40% of the text translated | Translation Aborted !");
  EXPECT_EQ(host_.statusPanels[2], "||||||||||||||||||||");
  EXPECT_TRUE(host_.tamilPaneEnabled);
}

TEST_F(TextDriverTest, TextWithoutFullStopIsOnePieceAndCannotBeAborted) {
  host_.whileProcessingEvents = [&] { engine_.RequestStop(); };
  EXPECT_EQ(TranslatePane("I go"), "<i go>. ");
  EXPECT_EQ(host_.eventsProcessed, 0);
  EXPECT_EQ(host_.statusPanels[1], "Translation completed");
}

TEST_F(TextDriverTest, RefusesASecondTranslateWhileOneRuns) {
  bool secondAccepted = true;
  host_.whileProcessingEvents = [&] {
    if (host_.eventsProcessed == 1) {
      host_.englishPane = "other text.";
      secondAccepted = engine_.TranslateCommand();
    }
  };
  EXPECT_EQ(TranslatePane("a. b."), "<a>. <b>. ");
  EXPECT_FALSE(secondAccepted);
  EXPECT_EQ(engine_.sentences, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(host_.statusPanels[1], "Translation completed");
  EXPECT_FALSE(engine_.Running());
  // Once the run has ended a new one starts.
  EXPECT_EQ(TranslatePane("c"), "<c>. ");
}

TEST_F(TextDriverTest, ReturnModeGathersTheTranslationAndLeavesThePaneAlone) {
  host_.tamilPane = "kept";
  context_.Buffers.HeldParts = {"held"};
  engine_.Run().LastPiece = -1;
  EXPECT_EQ(engine_.Traan("go home. where now", true, true), "<go home> <where now>? ");
  EXPECT_EQ(host_.tamilPane, "kept");
  EXPECT_EQ(context_.Buffers.HeldParts, (std::vector<std::string>{"held"}));
  // The sentence around the passage keeps its LastPiece.
  EXPECT_EQ(engine_.Run().LastPiece, -1);
}

}  // namespace
}  // namespace orunel::testing
