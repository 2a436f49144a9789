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
    for (const auto& [name, member] : kUserOptionFields) {
      const auto stored = storedOptions.find(name);
      if (stored != storedOptions.end()) options.*member = stored->second;
    }
  }

  void SetTamilSelectionFont(const std::string& fontName) override {
    questions.push_back("selection font: " + fontName);
  }

  // The window of a Translate run. Further entries of questions: "preferences", "yes/no: <text>",
  // "word type chooser", "verb form: <word>", "phrase form: <word>".
  std::string englishPane;
  std::string tamilPane;
  bool tamilPaneEnabled = true;
  std::string statusPanels[3];  // panels 1 and 2
  int progressMin = 0;
  int progressMax = 100;
  int progressValue = 0;
  int abortRequested = 0;
  int eventsProcessed = 0;
  // Runs each time pending events are processed (the user pressing Esc, say).
  std::function<void()> whileProcessingEvents;
  // Settings by "Section/Key".
  std::map<std::string, std::string> settings;
  // Yes/No answers in order; an unprepared question is answered No.
  std::deque<bool> yesNoAnswers;
  // The word types chosen in the chooser; an unprepared showing is cancelled (0).
  std::deque<int> wordTypeAnswers;
  // The verb and phrase forms, answered like the noun form.
  std::deque<NounFormAnswer> verbFormAnswers;
  std::deque<NounFormAnswer> phraseFormAnswers;

  std::string EnglishPaneText() override { return englishPane; }
  void ClearTamilPane() override { tamilPane.clear(); }
  void SetTamilPaneEnabled(bool enabled) override { tamilPaneEnabled = enabled; }
  void InsertTamilText(const std::string& text) override { tamilPane += text; }
  std::string StatusText(int panel) override { return panel == 1 || panel == 2 ? statusPanels[panel] : ""; }
  void SetStatusText(int panel, const std::string& text) override {
    if (panel == 1 || panel == 2) statusPanels[panel] = text;
  }
  void SetProgressRange(int min, int max) override {
    progressMin = min;
    progressMax = max;
  }
  void SetProgressValue(int value) override { progressValue = value; }
  int ProgressValue() override { return progressValue; }
  void ProcessPendingEvents() override {
    ++eventsProcessed;
    if (whileProcessingEvents) whileProcessingEvents();
  }
  int AbortRequested() override { return abortRequested; }
  void SetAbortRequested(int value) override { abortRequested = value; }

  std::string ReadSetting(const std::string& section, const std::string& key,
                          const std::string& defaultValue) override {
    const auto stored = settings.find(section + "/" + key);
    return stored == settings.end() ? defaultValue : stored->second;
  }
  void ShowPreferences() override { questions.push_back("preferences"); }
  bool AskYesNo(const std::string& text) override {
    questions.push_back("yes/no: " + text);
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
  }
  // The box with the question icon answers from the same list.
  bool AskYesNoQuestion(const std::string& text) override { return AskYesNo(text); }

  // The clause pane's text, and how often the English pane was redrawn.
  std::string clausePane;
  int englishPaneRefreshes = 0;
  void ClearClausePane() override { clausePane.clear(); }
  void InsertClausePaneText(const std::string& text) override { clausePane += text; }
  void RefreshEnglishPane() override { ++englishPaneRefreshes; }

  void ShowWordTypeChooser() override {
    questions.push_back("word type chooser");
    newWordType_ = 0;
    if (wordTypeAnswers.empty()) return;
    newWordType_ = wordTypeAnswers.front();
    wordTypeAnswers.pop_front();
  }
  int NewWordType() const override { return newWordType_; }
  void SetNewWordType(int value) override { newWordType_ = value; }
  void ShowVerbForm(const std::string& englishWord) override {
    questions.push_back("verb form: " + englishWord);
    AnswerForm(verbFormAnswers, englishWord);
  }
  void ShowPhraseForm(const std::string& englishWord) override {
    questions.push_back("phrase form: " + englishWord);
    // The phrase form never reports a saved word.
    if (phraseFormAnswers.empty()) return;
    if (phraseFormAnswers.front().whileOpen) phraseFormAnswers.front().whileOpen(englishWord);
    phraseFormAnswers.pop_front();
  }

 private:
  void AnswerForm(std::deque<NounFormAnswer>& answers, const std::string& englishWord) {
    if (answers.empty()) return;
    NounFormAnswer answer = std::move(answers.front());
    answers.pop_front();
    if (answer.whileOpen) answer.whileOpen(englishWord);
    if (answer.saved) wordAdded_ = -1;
  }

  int wordAdded_ = 0;
  int newWordType_ = 0;
};

}  // namespace orunel::testing
