// Over the golden list: after phrase matching and the lookup, no word the clause phases get is an
// engine key standing unmarked. Each is the user's word as the dictionary holds it, a number, a held
// token, or a marked word (a mark or a made-up phrase id); the rules after this point write only
// typed marks (MarkWord), never a key.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/sentence/everyday_sentences.h"
#include "engine/sentence/sentence_fixture.h"
#include "engine/support/marked_words.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

// The keys phrase matching marks when it puts a row's id into a sentence, from the shipped data.
std::set<std::string> MarkedPhraseKeys() {
  std::ifstream in(std::string(ORUNEL_TEST_SOURCE_DIR) + "/data/dictionary/phrase.tsv");
  std::set<std::string> keys;
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    const std::string english = line.substr(0, tab);
    for (const std::string& word : WordsBetweenBlanks(line.substr(tab + 1)))
      if (IsMarkedWord(PhraseIdWord(word, english))) keys.insert(word);
  }
  return keys;
}

class StreamWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dictionary_.OpenDictionary();
    ASSERT_EQ(dictionary_.DictOpened, -1) << "no dict.dat in " << ORUNEL_TEST_PROGRAM_DIR;
    host_.settings["Options/Ask for User Option"] = "0";
    context_.OnWindowLoad();
  }

  Dictionary dictionary_{ORUNEL_TEST_PROGRAM_DIR};
  TranslationContext context_;
  ScriptedHost host_;
  WatchedTranslator engine_{context_, dictionary_, {host_, host_, host_, host_}};
};

TEST_F(StreamWordsTest, NoKeyOfTheEngineStandsUnmarkedInTheGoldenSentences) {
  const std::set<std::string> phraseKeys = MarkedPhraseKeys();
  ASSERT_GT(phraseKeys.size(), 900u);
  int marked = 0;
  for (const GoldenSentence& s : ReadGoldenSentences()) {
    engine_.reached.clear();
    host_.englishPane = s.english;
    engine_.TranslateCommand();
    for (const auto& reached : engine_.reached) {
      for (const std::string& word : reached.words) {
        if (IsMarkedWord(word)) {
          ++marked;
          continue;
        }
        EXPECT_EQ(WithMarks(word), word) << "a mark's key unmarked in: " << s.english;
        EXPECT_FALSE(phraseKeys.count(word))
            << "a phrase id unmarked in: " << s.english << " (" << word << ")";
      }
    }
  }
  // The list reaches the marks at all (how many, phrase ids, the agent...).
  EXPECT_GT(marked, 100);
}

}  // namespace
}  // namespace orunel::testing
