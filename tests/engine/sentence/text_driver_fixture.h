#pragma once
// A Translate command over a scripted sentence translator: the text driver seen on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/sentence_fixture.h"

namespace orunel::testing {

// Answers every sentence with "<sentence>" and records what it was given; a sentence ending in
// " mr" is answered "Xtension" while a further piece may follow, and one holding "where" is a
// question; one holding "xyzzy" is given up (""), and one holding "muddle" only partly analysed.
class ScriptedSentences : public SentenceTranslator {
 public:
  ScriptedSentences(TranslationContext& context, Dictionary& dictionary, SentenceHosts hosts)
      : SentenceTranslator(context, dictionary, hosts), context_(context) {}

  std::vector<std::string> sentences;
  std::vector<int> lastPieces;
  std::vector<bool> endsWithQuestionMark;

  std::string TranslateSentence(std::string& Sentence, int, const std::string&, int) override {
    sentences.push_back(Sentence);
    lastPieces.push_back(Run().LastPiece);
    endsWithQuestionMark.push_back(context_.Buffers.EndsWithQuestionMark);
    context_.Clause.Mood = Sentence.find("where") != std::string::npos ? Mood::DoQuestion : Mood::Statement;
    if (Sentence.size() >= 3 && Sentence.compare(Sentence.size() - 3, 3, " mr") == 0 && Run().LastPiece == 0)
      return kExtension;
    if (Sentence.find("xyzzy") != std::string::npos) {
      Run().SentenceGivenUp = true;
      return "";
    }
    if (Sentence.find("muddle") != std::string::npos) Run().SentencePartlyAnalysed = true;
    if (Sentence.empty()) return "";
    return "<" + Sentence + ">";
  }

 private:
  TranslationContext& context_;
};

class TextDriverTest : public ::testing::Test {
 protected:
  Dictionary dictionary_{ORUNEL_TEST_TMP_DIR};
  TranslationContext context_;
  ScriptedHost host_;
  ScriptedSentences engine_{context_, dictionary_, {host_, host_, host_, host_}};

  void SetUp() override { host_.settings["Options/Ask for User Option"] = "0"; }

  std::string TranslatePane(const std::string& english) {
    host_.englishPane = english;
    EXPECT_TRUE(engine_.TranslateCommand());
    return host_.tamilPane;
  }
};

}  // namespace orunel::testing
