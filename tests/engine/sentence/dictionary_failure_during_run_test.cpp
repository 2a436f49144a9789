// A lookup that fails because the dictionary file is damaged is no word the dictionary lacks: the
// run asks nothing about the word, says once that the file is damaged, naming it, and stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/support/scripted_host.h"
#include "support/damaged_page.h"
#include "support/test_folder.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

TEST(DictionaryFailureDuringRun, DamageStopsTheRunNamingTheFileAndAsksAboutNoWord) {
  const auto program = TestTmpDir("damaged");
  const auto file = program / kDictionaryFileName;
  std::filesystem::copy_file(std::filesystem::path(ORUNEL_TEST_PROGRAM_DIR) / kDictionaryFileName, file);
  Dictionary dictionary(program);
  dictionary.OpenDictionary();
  ASSERT_EQ(dictionary.DictOpened, -1) << dictionary.LastOpenError();
  // Damaged after the start checked it, with its time kept: the lookups by English word fail.
  dictionary.DictDb.reset();
  DamageIndexRoot(file, "word_eword");
  dictionary.DictDb = SqlDatabase::Open(file, SqlDatabase::OpenMode::ExistingFile);
  ASSERT_TRUE(dictionary.DictDb);

  TranslationContext context;
  ScriptedHost host;
  host.settings["Options/Ask for User Option"] = "0";
  context.OnWindowLoad();
  SentenceTranslator engine{context, dictionary, {host, host, host, host}};
  host.englishPane = "I saw him. he saw her. they came.";
  ASSERT_TRUE(engine.TranslateCommand());

  const std::string damaged = "The dictionary file " + file.string() + " is damaged.";
  const std::vector<std::string> asked{"load options", "message: " + damaged};
  EXPECT_EQ(host.questions, asked);
  EXPECT_EQ(host.statusPanels[1], "Translation stopped | " + damaged);
  EXPECT_EQ(host.tamilPane, "");
  EXPECT_FALSE(engine.Running());

  // The next run asks the file again, and stops again.
  host.questions.clear();
  ASSERT_TRUE(engine.TranslateCommand());
  EXPECT_EQ(host.questions, asked);
}

// A row whose Tamil cannot be a word (2,000,000 letters, or a NUL and bytes that are no TAM code) never
// reaches the Tamil pane: the run names the row once and goes on with the rest of the dictionary.
TEST(DictionaryFailureDuringRun, ARowWhoseTamilIsNoWordIsNamedAndKeptOutOfThePane) {
  const auto program = TestTmpDir("hostile-row");
  const auto file = program / kDictionaryFileName;
  std::filesystem::copy_file(std::filesystem::path(ORUNEL_TEST_PROGRAM_DIR) / kDictionaryFileName, file);
  Dictionary dictionary(program);
  dictionary.OpenDictionary();
  ASSERT_EQ(dictionary.DictOpened, -1) << dictionary.LastOpenError();
  ASSERT_TRUE(dictionary.DictDb->Execute("UPDATE word SET tword = ? WHERE eword = 'boy'",
                                         {std::string(2'000'000, '\xE8')}));
  ASSERT_TRUE(dictionary.DictDb->Execute("UPDATE word SET tword = ? WHERE eword = 'dog'",
                                         {std::string("\xE8\0\x81\x07", 4)}));

  TranslationContext context;
  ScriptedHost host;
  host.settings["Options/Ask for User Option"] = "0";
  context.OnWindowLoad();
  SentenceTranslator engine{context, dictionary, {host, host, host, host}};
  host.englishPane = "the boy came. the dog came. she came.";
  ASSERT_TRUE(engine.TranslateCommand());

  for (const char* word : {"boy", "dog"}) {
    const std::string named = "message: The dictionary file " + file.string() + ": the row of word \"" +
                              word + "\" was left out, as its Tamil ";
    EXPECT_EQ(std::count_if(host.questions.begin(), host.questions.end(),
                            [&](const std::string& asked) { return asked.rfind(named, 0) == 0; }),
              1)
        << word << ": " << ::testing::PrintToString(host.questions);
  }
  EXPECT_LT(host.tamilPane.size(), 1000u);
  EXPECT_EQ(host.tamilPane.find('\0'), std::string::npos);
  EXPECT_EQ(host.tamilPane.find('\x81'), std::string::npos);
  EXPECT_NE(host.tamilPane.find(*UnicodeToTam("அவள் வந்தாள்")), std::string::npos) << "she came translates";
}

}  // namespace
}  // namespace orunel::testing
