// The spell check's walk over a text: which words reach the abbreviation question and the suggestion
// dialog, and what the text holds afterwards.
#include "engine/sentence/spell_walk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/fixture_dictionary.h"
#include "support/word_rows.h"

namespace orunel::testing {
namespace {

// The text and the user's answers. A word not in abbreviations is no abbreviation; a word not in
// answers is ignored.
class FakePane final : public SpellCheckHost {
 public:
  std::string text;
  std::map<std::string, bool> abbreviations;
  std::map<std::string, SpellAnswer> answers;
  // "?word" for an abbreviation question, "word" for the dialog.
  std::vector<std::string> asked;
  // The phrase the dialog showed, its words joined by "|", the word asked about in brackets.
  std::vector<std::string> shown;
  int caret = -1;

  std::string PaneText() override { return text; }
  void ReplacePaneText(int start, int length, const std::string& replacement) override {
    text.replace(static_cast<size_t>(start), static_cast<size_t>(length), replacement);
  }
  void SetCaret(int position) override { caret = position; }
  bool AskAbbreviation(const std::string& word) override {
    asked.push_back("?" + word);
    return abbreviations.count(word) ? abbreviations[word] : false;
  }
  SpellAnswer AskSpelling(const std::vector<std::string>& words, size_t index,
                          const std::string& RetWrd) override {
    asked.push_back(RetWrd);
    std::string phrase;
    for (size_t i = 0; i < words.size(); ++i)
      phrase += (i ? "|" : "") + (i == index ? "[" + words[i] + "]" : words[i]);
    shown.push_back(phrase);
    const auto answer = answers.find(RetWrd);
    return answer != answers.end() ? answer->second : SpellAnswer{RetWrd, true};
  }
};

class SpellWalkTest : public ::testing::Test {
 protected:
  static FixtureDictionary& Fixture() {
    static FixtureDictionary fixture(
        "spell-walk", {{"word",
                        [] {
                          WordRows rows;
                          for (const char* eword : {"the", "boy", "sat", "on", "mat", "cats", "saw", "well",
                                                    "known", "stop", "i", "go", "hello", "world", "a", "can"})
                            rows.Add(Entry(eword, ""));
                          return rows.Tsv();
                        }()},
                       {"user", WordRows().Add(Entry("zorb", "")).Tsv()}});
    return fixture;
  }
};

TEST_F(SpellWalkTest, WordsReachTheQuestionsByKindAndTheTextKeepsWhatTheUserKept) {
  struct Case {
    std::string text;
    std::map<std::string, bool> abbreviations;
    std::map<std::string, SpellAnswer> answers;
    std::vector<std::string> asked;
    std::string after;
  };
  const Case cases[] = {
      {"Hello, world.", {}, {}, {}, "Hello, world."},
      // Known (either case), user, numbers, "SSB" words and blanks pass; an unknown word in mid-phrase
      // goes to the dialog, one that ends its phrase is first offered as an abbreviation.
      {"The boy sat on teh mat, 42 cats\r\nsau Dr. Smith-well known;zorb 3.5 SSBx  10:30",
       {{"Dr", true}},
       {{"teh", {"the", true}}, {"sau", {"saw", true}}},
       {"teh", "sau", "?Dr", "?Smith", "Smith"},
       "The boy sat on the mat, 42 cats\r\nsaw Dr. Smith-well known;zorb 3.5 SSBx  10:30"},
      // A contraction is looked up expanded; ignored, it stays as written; replaced, it goes.
      {"I can't go. I can't go",
       {},
       {{"can not", {"can not", true}}},
       {"can not", "can not"},
       "I can't go. I can't go"},
      {"I can't go", {}, {{"can not", {"cannot", true}}}, {"can not"}, "I cannot go"},
      // A word after a line break, last in its phrase: the line break stays when it is replaced.
      {"a boy\r\nstpo", {}, {{"stpo", {"stop", true}}}, {"?stpo", "stpo"}, "a boy\r\nstop"},
      // Longer and shorter replacements: the walk goes on right after the delimiter.
      {"teh,xy,a.zz",
       {},
       {{"teh", {"thee", true}}, {"xy", {"x", true}}},
       {"?teh", "teh", "?xy", "xy", "?zz", "zz"},
       "thee,x,a.zz"},
      // Cancel: the phrase keeps the replacements made so far; nothing after it is checked.
      {"teh qq, zz", {}, {{"teh", {"the", true}}, {"qq", {"qq", false}}}, {"teh", "?qq", "qq"}, "the qq, zz"},
      {"", {}, {}, {}, ""},
      {"-,;:.?!", {}, {}, {}, "-,;:.?!"},
  };
  for (const Case& c : cases) {
    FakePane pane;
    pane.text = c.text;
    pane.abbreviations = c.abbreviations;
    pane.answers = c.answers;
    RunSpellCheck(Fixture().dictionary(), pane);
    EXPECT_EQ(pane.asked, c.asked) << c.text;
    EXPECT_EQ(pane.text, c.after) << c.text;
  }
}

TEST_F(SpellWalkTest, TheDialogShowsThePhraseAsItStandsWithTheWordMarked) {
  FakePane pane;
  pane.text = "so teh cta sat. qq";
  pane.answers = {{"so", {"so", true}}, {"teh", {"the", true}}};
  RunSpellCheck(Fixture().dictionary(), pane);
  const std::vector<std::string> shown = {"[so]|teh|cta|sat", "so|[teh]|cta|sat", "so|the|[cta]|sat",
                                          "|[qq]"};
  EXPECT_EQ(pane.shown, shown);
  EXPECT_EQ(pane.text, "so the cta sat. qq");
  EXPECT_EQ(pane.caret, static_cast<int>(pane.text.size()));
}

// A plural or a verb's -s form is stored as the altword of its headword, and the translator finds it
// there: the check asks nothing about it, also where it ends a phrase.
TEST(SpellWalkFormsTest, FormsKeptAsAltwordsPassWithoutAQuestion) {
  FixtureDictionary fixture("spell-walk-forms", {{"word", WordRows()
                                                              .Add(Entry("cat", "").Nid(8).Altword("cats"))
                                                              .Add(Entry("eat", "").Vid(1).Altword("eats"))
                                                              .Add(Entry("rice", "").Nid(8))
                                                              .Add(Entry("the", ""))
                                                              .Tsv()}});
  FakePane pane;
  pane.text = "The cats eats rice, the Cats. the catz";
  RunSpellCheck(fixture.dictionary(), pane);
  EXPECT_EQ(pane.asked, (std::vector<std::string>{"?catz", "catz"}));
}

TEST(SpellPhraseTest, SplittingAndJoiningGiveThePhraseBack) {
  struct Case {
    std::string phrase;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {" world", {"", "world"}},
      {"a  b ", {"a", "", "b", ""}},
      {"cats\r\nsaw", {"cats", "saw"}},
      {"x\r\r\ny\nz", {"x", "", "y", "z"}},
  };
  for (const Case& c : cases) {
    const SpelledPhrase parts = SplitPhrase(c.phrase);
    EXPECT_EQ(parts.words, c.words) << c.phrase;
    EXPECT_EQ(JoinPhrase(parts), c.phrase);
  }
}

}  // namespace
}  // namespace orunel::testing
