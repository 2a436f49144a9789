#pragma once
// Scripted hosts for tests: they record every question the engine asks and replay answers
// prepared beforehand. A question without a prepared answer gets the answer of a user who closes
// the window without doing anything.
//
// ScriptedClauseHost is what clause analysis and word translation see (their questions and the
// window they read and set); ScriptedHost adds the window of a Translate run, its turns and the
// new-word dialogues, writing to the same list of questions.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/clause/clause_host.h"
#include "engine/clause/clause_window_host.h"
#include "engine/clause/new_word_host.h"
#include "engine/sentence/run_turn_host.h"
#include "engine/sentence/translation_run_host.h"

namespace orunel::testing {

class ScriptedClauseHost : public ClauseHost, public virtual ClauseWindowHost {
 public:
  // What the user does in one showing of a dictionary form.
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

  bool AddNoun(const std::string& englishWord) override {
    questions.push_back("noun form: " + englishWord);
    return AnswerForm(nounFormAnswers, englishWord);
  }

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

  // As the main window loads them: an option not stored takes its default, so that what the
  // engine changed in memory for one sentence does not carry over to the next.
  void LoadUserOptions(UserOptions& options) override {
    questions.push_back("load options");
    const UserOptions defaults;
    for (const auto& [name, member] : kUserOptionFields) {
      const auto stored = storedOptions.find(name);
      options.*member = stored != storedOptions.end() ? stored->second : defaults.*member;
    }
  }

  void SetTamilSelectionFont(const std::string& fontName) override {
    questions.push_back("selection font: " + fontName);
  }

  // The window side's WordAdded as the last form left it: -1 after a save, else 0.
  int WordAdded() const { return wordAdded_; }

 protected:
  // One showing of a form: it starts with WordAdded cleared, as the window clears it.
  bool AnswerForm(std::deque<NounFormAnswer>& answers, const std::string& englishWord) {
    wordAdded_ = 0;
    if (answers.empty()) return false;
    NounFormAnswer answer = std::move(answers.front());
    answers.pop_front();
    if (answer.whileOpen) answer.whileOpen(englishWord);
    if (answer.saved) wordAdded_ = -1;
    return wordAdded_ != 0;
  }

 private:
  int wordAdded_ = 0;
};

class ScriptedHost : public ScriptedClauseHost,
                     public TranslationRunHost,
                     public RunTurnHost,
                     public NewWordHost {
 public:
  // The window of a Translate run. Further entries of questions: "preferences", "yes/no: <text>",
  // "word type chooser", "verb form: <word>", "phrase form: <word>".
  std::string englishPane;
  std::string tamilPane;
  bool tamilPaneEnabled = true;
  std::string statusPanels[3];  // panels 1 and 2
  int progressMin = 0;
  int progressMax = 100;
  int progressValue = 0;
  // The window's flag: -1 once Esc was pressed, else 0.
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
  bool AbortRequested() override { return abortRequested == -1; }
  void SetAbortRequested(bool requested) override { abortRequested = requested ? -1 : 0; }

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

  // The chooser hands its answer over; NewWordType is set again only while a form is open.
  WordType ChooseWordType() override {
    questions.push_back("word type chooser");
    if (wordTypeAnswers.empty()) return WordType::None;
    const int answer = wordTypeAnswers.front();
    wordTypeAnswers.pop_front();
    return static_cast<WordType>(answer);
  }
  // The forms read the chosen type while they are open; it is cleared when they close.
  bool AddVerb(const std::string& englishWord, WordType type) override {
    questions.push_back("verb form: " + englishWord);
    return WithType(type, [&] { return AnswerForm(verbFormAnswers, englishWord); });
  }
  using ScriptedClauseHost::AddNoun;
  bool AddNoun(const std::string& englishWord, WordType type) override {
    return WithType(type, [&] { return ScriptedClauseHost::AddNoun(englishWord); });
  }
  bool AddPhrase(const std::string& englishWord, WordType type) override {
    questions.push_back("phrase form: " + englishWord);
    return WithType(type, [&] {
      if (phraseFormAnswers.empty()) return false;
      if (phraseFormAnswers.front().whileOpen) phraseFormAnswers.front().whileOpen(englishWord);
      const bool saved = phraseFormAnswers.front().saved;
      phraseFormAnswers.pop_front();
      return saved;
    });
  }

  // The window side's NewWordType: the type chosen last while its form is open, else 0.
  int NewWordType() const { return newWordType_; }

 private:
  template <class ShowForm>
  bool WithType(WordType type, ShowForm show) {
    newWordType_ = static_cast<int>(type);
    const bool saved = show();
    newWordType_ = 0;
    return saved;
  }

  int newWordType_ = 0;
};

}  // namespace orunel::testing
