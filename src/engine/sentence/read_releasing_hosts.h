#pragma once
// The questions of a sentence translator as the engine sees them: each call opens a window or lets
// pending events run, so it ends the run's read transaction on the dictionary before it goes to the
// window's own host, and a word saved meanwhile is found afterwards. What only reads from or shows
// in the window (TranslationRunHost, ClauseWindowHost) goes straight to the window instead.
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/clause_host.h"
#include "engine/clause/new_word_host.h"
#include "engine/sentence/run_turn_host.h"

namespace orunel {

class ReadReleasingHosts final : public ClauseHost, public RunTurnHost, public NewWordHost {
 public:
  ReadReleasingHosts(Dictionary& dictionary, ClauseHost& clause, RunTurnHost& turns, NewWordHost& newWords)
      : dictionary_(dictionary), clause_(clause), turns_(turns), newWords_(newWords) {}

  // ClauseHost
  void ShowMessage(const std::string& text) override;
  bool AddNoun(const std::string& englishWord) override;
  void ShowMeaningChooser(MeaningExchange& exchange) override;

  // RunTurnHost
  void ProcessPendingEvents() override;
  void ShowPreferences() override;

  // How often the window has had a turn through these hosts: what was read before may have changed.
  long long Turns() const { return turnCount_; }

  // NewWordHost
  bool AskYesNo(const std::string& text) override;
  bool AskYesNoQuestion(const std::string& text) override;
  WordType ChooseWordType() override;
  bool AddVerb(const std::string& englishWord, WordType type) override;
  bool AddNoun(const std::string& englishWord, WordType type) override;
  bool AddPhrase(const std::string& englishWord, WordType type) override;

 private:
  void Release();

  Dictionary& dictionary_;
  ClauseHost& clause_;
  RunTurnHost& turns_;
  NewWordHost& newWords_;
  long long turnCount_ = 0;
};

}  // namespace orunel
