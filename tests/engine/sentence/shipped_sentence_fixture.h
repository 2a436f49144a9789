#pragma once
// The whole sentence translator on the shipped dictionary (dict.dat of the built program), with a
// scripted host: English in, Tamil out, as the Translate command gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/support/scripted_host.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {

// An English sentence and the Tamil (Unicode) it must translate to.
struct ExpectedTamil {
  const char* english;
  const char* tamil;
};

class ShippedSentenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dictionary_.OpenDictionary();
    ASSERT_EQ(dictionary_.DictOpened, -1) << "no dict.dat in " << ORUNEL_TEST_PROGRAM_DIR;
    host_.settings["Options/Ask for User Option"] = "0";
    context_.OnWindowLoad();
  }

  // The Tamil pane after Translate, as Unicode Tamil (TAM bytes without a Unicode letter stay as
  // they are).
  std::string TranslateText(const std::string& english) {
    host_.englishPane = english;
    engine_.TranslateCommand();
    return TamToUnicode(host_.tamilPane);
  }
  // The TAM bytes the Translate command wrote.
  std::string TranslateTam(const std::string& english) {
    host_.englishPane = english;
    engine_.TranslateCommand();
    return host_.tamilPane;
  }

  // The register's rules that changed something while english was translated, in the order they
  // did, each with what it found and what it left.
  std::vector<RuleTraceEntry> TraceOf(const std::string& english) {
    engine_.Rules().ClearTrace();
    engine_.Rules().SetTracing(true);
    TranslateText(english);
    engine_.Rules().SetTracing(false);
    return engine_.Rules().Trace();
  }
  // The names of the rules of a trace, in its order.
  static std::vector<std::string> RulesAtWork(const std::vector<RuleTraceEntry>& trace) {
    std::vector<std::string> names;
    for (const RuleTraceEntry& entry : trace) names.push_back(entry.rule);
    return names;
  }
  // Whether the rule changed something while english was translated.
  bool RuleWorks(const std::string& english, const std::string& rule) {
    const std::vector<std::string> names = RulesAtWork(TraceOf(english));
    return std::find(names.begin(), names.end(), rule) != names.end();
  }

  // english translates to tamil (Unicode Tamil) without a question beyond the run's own: no
  // missing word, abbreviation or meaning choice.
  void ExpectTranslatedWithoutAsking(const std::string& english, const std::string& tamil) {
    host_.questions.clear();
    EXPECT_EQ(TranslateText(english), tamil) << english;
    for (const std::string& question : host_.questions)
      EXPECT_TRUE(question == "load options" || question.rfind("selection font", 0) == 0)
          << english << ": " << question;
  }

  // Each sentence, translated alone, gives its Tamil followed by the pane's blank and asks nothing.
  void ExpectEachTranslated(std::span<const ExpectedTamil> cases) {
    for (const ExpectedTamil& c : cases) ExpectTranslatedWithoutAsking(c.english, std::string(c.tamil) + " ");
  }
  void ExpectEachTranslated(std::initializer_list<ExpectedTamil> cases) {
    ExpectEachTranslated(std::span<const ExpectedTamil>(cases.begin(), cases.size()));
  }

  Dictionary dictionary_{ORUNEL_TEST_PROGRAM_DIR};
  TranslationContext context_;
  ScriptedHost host_;
  SentenceTranslator engine_{context_, dictionary_, {host_, host_, host_, host_}};
};

}  // namespace orunel::testing
