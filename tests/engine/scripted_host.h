#pragma once
// A TranslationHost for tests: records every question the engine asks and replays answers
// prepared beforehand. A question without a prepared answer gets the answer of a user who
// closes the window without doing anything.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/clause/translation_host.h"

namespace orunel::testing {

class ScriptedHost : public TranslationHost {
 public:
  // What the user does in one showing of the noun form.
  struct NounFormAnswer {
    // Runs while the form is open, for instance to add the word to the fixture dictionary.
    std::function<void(const std::string& word)> whileOpen;
    bool saved = false;  // the form's Save sets WordAdded
  };

  // Every question in order: "message: <text>", "noun form: <word>", "meaning chooser: <word>",
  // "load options", "selection font: <name>".
  std::vector<std::string> questions;
  std::deque<NounFormAnswer> nounFormAnswers;
  // The meaning chosen in the chooser (AmbWord and AmbRecord), one per showing.
  std::deque<MeaningExchange> meaningAnswers;
  // Stored preferences by name ("OTense", ...); a name not stored keeps its value.
  std::map<std::string, int> storedOptions;

  void ShowMessage(const std::string& text) override { questions.push_back("message: " + text); }

  void ShowNounForm(const std::string& englishWord) override {
    questions.push_back("noun form: " + englishWord);
    if (nounFormAnswers.empty()) return;
    NounFormAnswer answer = std::move(nounFormAnswers.front());
    nounFormAnswers.pop_front();
    if (answer.whileOpen) answer.whileOpen(englishWord);
    if (answer.saved) wordAdded_ = -1;
  }
  int WordAdded() const override { return wordAdded_; }
  void SetWordAdded(int value) override { wordAdded_ = value; }

  void ShowMeaningChooser(MeaningExchange& exchange) override {
    questions.push_back("meaning chooser: " + exchange.AmbWord);
    if (meaningAnswers.empty()) {
      exchange.AmbWord = exchange.AmbTword;  // closed without OK: the current meaning stays
      return;
    }
    exchange.AmbWord = meaningAnswers.front().AmbWord;
    exchange.AmbRecord = meaningAnswers.front().AmbRecord;
    meaningAnswers.pop_front();
  }

  void LoadUserOptions(UserOptions& options) override {
    questions.push_back("load options");
    const std::pair<const char*, int UserOptions::*> fields[] = {
        {"OFPer", &UserOptions::OFPer}, {"OSPer", &UserOptions::OSPer},     {"OFPerP", &UserOptions::OFPerP},
        {"OHe", &UserOptions::OHe},     {"OShe", &UserOptions::OShe},       {"OThey", &UserOptions::OThey},
        {"OYou", &UserOptions::OYou},   {"OSPCmd", &UserOptions::OSPCmd},   {"OTense", &UserOptions::OTense},
        {"OInf", &UserOptions::OInf},   {"OInfPos", &UserOptions::OInfPos}, {"OAmb", &UserOptions::OAmb},
        {"OGAmb", &UserOptions::OGAmb}, {"OCan", &UserOptions::OCan}};
    for (const auto& [name, member] : fields) {
      const auto stored = storedOptions.find(name);
      if (stored != storedOptions.end()) options.*member = stored->second;
    }
  }

  void SetTamilSelectionFont(const std::string& fontName) override {
    questions.push_back("selection font: " + fontName);
  }

 private:
  int wordAdded_ = 0;
};

}  // namespace orunel::testing
