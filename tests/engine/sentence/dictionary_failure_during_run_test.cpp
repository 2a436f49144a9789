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

}  // namespace
}  // namespace orunel::testing
