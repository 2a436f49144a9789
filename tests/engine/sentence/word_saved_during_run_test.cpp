// A word saved while a Translate run waits (in a dictionary form, or in another window while
// pending events run) is written through a connection of its own, as the forms write; the run's
// lookups, which share one read transaction and remember their rows, find it all the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dictionary/dictionary_db.h"
#include "dictionary/phrase_save.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/support/scripted_host.h"
#include "support/test_folder.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

// The engine on a copy of the shipped dictionary.
struct RunOnCopy {
  explicit RunOnCopy(const std::string& name) : program(TestTmpDir(name)) {
    std::filesystem::copy_file(std::filesystem::path(ORUNEL_TEST_PROGRAM_DIR) / kDictionaryFileName,
                               program / kDictionaryFileName);
    dictionary.OpenDictionary();
    host.settings["Options/Ask for User Option"] = "0";
    context.OnWindowLoad();
  }

  // Writes the noun through a connection of its own, as the noun form does.
  void SaveNounElsewhere(const std::string& word) {
    std::unique_ptr<SqlDatabase> own = dictionary.OpenOwnConnection();
    ASSERT_TRUE(own);
    ASSERT_TRUE(
        own->Execute("INSERT INTO word (eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid) "
                     "VALUES (?, 'x', 0, 8, 0, 0, 0, 0, '', 99)",
                     {word}));
  }

  // Writes the phrase through a connection of its own, as the phrase form does.
  void SavePhraseElsewhere(const std::string& phrase, const std::string& prepid) {
    std::unique_ptr<SqlDatabase> own = dictionary.OpenOwnConnection();
    ASSERT_TRUE(own);
    ASSERT_TRUE(own->Execute("INSERT INTO phrase (eword, prepid) VALUES (?, ?)", {phrase, prepid}));
  }

  long Asked(const std::string& question) const {
    return std::count(host.questions.begin(), host.questions.end(), question);
  }

  std::filesystem::path program;
  Dictionary dictionary{program};
  TranslationContext context;
  ScriptedHost host;
  SentenceTranslator engine{context, dictionary, {host, host, host, host}};
};

TEST(WordSavedDuringRun, TheRunFindsAWordSavedThroughAnotherConnection) {
  const struct {
    const char* what;
    const char* text;
    // Prepares the host so that the word is saved at its moment.
    std::function<void(RunOnCopy&)> prepare;
    const char* status;
  } cases[] = {
      {"saved in the noun form the run opened", "xyzzy came today.",
       [](RunOnCopy& run) {
         run.host.wordTypeAnswers = {2};
         run.host.nounFormAnswers.push_back(
             {[&run](const std::string& word) { run.SaveNounElsewhere(word); }, true});
       },
       "Translation completed"},
      // The first sentence is given up with the word missing; it is saved before the second.
      {"saved in another window between two sentences", "xyzzy came today. xyzzy came today.",
       [](RunOnCopy& run) {
         run.host.whileProcessingEvents = [&run] {
           if (run.host.eventsProcessed == 1) run.SaveNounElsewhere("xyzzy");
         };
       },
       "Translation completed | 1 sentence not translated"},
  };
  int k = 0;
  for (const auto& c : cases) {
    RunOnCopy run("case" + std::to_string(++k));
    ASSERT_EQ(run.dictionary.DictOpened, -1);
    c.prepare(run);
    run.host.englishPane = c.text;
    ASSERT_TRUE(run.engine.TranslateCommand());
    EXPECT_EQ(run.Asked("word type chooser"), 1) << c.what;
    EXPECT_EQ(run.host.statusPanels[1], c.status) << c.what;
    // The saved meaning, as the subject (an object would take its case ending).
    EXPECT_NE(run.host.tamilPane.find("x "), std::string::npos) << c.what;
  }
}

// "jiffy" is missing; the user saves "in a jiffy" in the phrase form. The run asked about "jiffy"
// again (the phrases had been matched before the lookup) and, cancelled, gave the sentence up.
TEST(WordSavedDuringRun, APhraseSavedInThePhraseFormStandsForItsWordsInTheSameRun) {
  RunOnCopy run("phrase");
  run.host.wordTypeAnswers = {7};
  run.host.phraseFormAnswers.push_back(
      {[&run](const std::string&) { run.SavePhraseElsewhere("in a jiffy", "quickly"); }, true});
  run.host.englishPane = "he came in a jiffy.";
  ASSERT_TRUE(run.engine.TranslateCommand());
  EXPECT_EQ(run.Asked("word type chooser"), 1);
  EXPECT_EQ(run.Asked("phrase form: jiffy"), 1);
  EXPECT_EQ(run.host.statusPanels[1], "Translation completed");
  RunOnCopy plain("phrase-reference");
  plain.host.englishPane = "he came quickly.";
  ASSERT_TRUE(plain.engine.TranslateCommand());
  EXPECT_EQ(run.host.tamilPane, plain.host.tamilPane);
}

// An idiom saved in the phrase form mid-run stands apart as its own words, as a shipped idiom does:
// it was stored as a preposition's meaning and joined to the word before it ("...பிறகுத்தலைகீழாக",
// "கோப்பைக்குநூறாக" with a letter lost).
TEST(WordSavedDuringRun, AnIdiomSavedMidRunStaysApartFromTheWordBeforeIt) {
  const struct {
    const char* text;
    const char* idiom;
    const char* tamil;
  } cases[] = {
      {"The room was topsy turvy after the party.", "topsy turvy", "தலைகீழாக"},
      {"He broke the cup to smithereens.", "to smithereens", "சுக்குநூறாக"},
      {"He tore the letter to smithereens.", "to smithereens", "சுக்குநூறாக"},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RunOnCopy run("idiom" + std::to_string(++k));
    const std::string tam = UnicodeToTam(c.tamil).value_or("");
    run.host.wordTypeAnswers = {7};
    run.host.phraseFormAnswers.push_back(
        {[&](const std::string&) {
           std::unique_ptr<SqlDatabase> own = run.dictionary.OpenOwnConnection();
           ASSERT_TRUE(own);
           ASSERT_TRUE(SavePhrase(*own, PhraseKind::IdiomPhrase, c.idiom, tam).ok);
         },
         true});
    run.host.englishPane = c.text;
    ASSERT_TRUE(run.engine.TranslateCommand());
    EXPECT_EQ(run.Asked("word type chooser"), 1);
    const std::string& pane = run.host.tamilPane;
    const size_t at = pane.find(tam);
    ASSERT_NE(at, std::string::npos) << TamToPlainUnicode(pane);
    EXPECT_TRUE(at == 0 || pane[at - 1] == ' ') << TamToPlainUnicode(pane);
  }
}

}  // namespace
}  // namespace orunel::testing
