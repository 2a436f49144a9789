#include "ui/workbench/main_window_host.h"

#include <QCoreApplication>
#include <cstdlib>
#include <utility>

#include "engine/clause/numeric_text.h"
#include "engine/clause/user_option_range.h"
#include "morphology/case_suffix.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/workbench/dictionary_forms.h"
#include "ui/workbench/frm_dialog.h"
#include "ui/workbench/frm_opt.h"
#include "ui/workbench/frm_wrd_type.h"
#include "ui/workbench/frmtrans_pre.h"

namespace orunel {

std::string LoadUserOptionsFromStore(Session& session, UserOptions& options) {
  // Every sentence starts from the stored preferences: a key not stored gives the option's default, so
  // what the engine changed in memory for one sentence never carries over to the next.
  static constexpr const char* kAbsent = "\x01";
  const UserOptions defaults;
  std::string outOfRange;
  for (const auto& [name, member] : kUserOptionFields) {
    const std::string stored = session.Settings().GetSetting(session.AppName(), "Options",
                                                             std::string("User Option ") + name, kAbsent);
    if (stored == kAbsent) {
      options.*member = defaults.*member;
      continue;
    }
    if (!IsNumericText(stored)) continue;
    const long long value = std::strtoll(stored.c_str(), nullptr, 10);
    if (InUserOptionRange(name, value)) {
      options.*member = static_cast<int>(value);
    } else {
      options.*member = defaults.*member;
      outOfRange += std::string(outOfRange.empty() ? "" : ", ") + "User Option " + name + "=" + stored;
    }
  }
  return outOfRange.empty() ? "" : "Out of range, the default is used: " + outOfRange;
}

MainWindowHost::MainWindowHost(FrmtransPre& window, Session& session)
    : window_(window),
      session_(session),
      panes_(window),
      engine_(context_, session.Dict(), {*this, *this, *this, *this}) {}

std::string MainWindowHost::JoinCaseSuffix(std::string word, std::string suffix, std::int16_t objectType) {
  return SufAlter(word, suffix, objectType, context_.Word.CaseSuffixFlag);
}

// A window that opens during a run shows over panes that are up to date.
void MainWindowHost::ShowMessage(const std::string& text) {
  panes_.Flush();
  MessageBox::Show(&window_, text, MessageBox::Buttons::Ok);
}

bool MainWindowHost::AskYesNo(const std::string& text) {
  panes_.Flush();
  return MessageBox::Show(&window_, text, MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes;
}

bool MainWindowHost::AskYesNoQuestion(const std::string& text) {
  panes_.Flush();
  return MessageBox::Show(&window_, text, MessageBox::Buttons::YesNo, MessageBox::kTitle,
                          MessageBox::Icon::Question) == MessageBox::Answer::Yes;
}

void MainWindowHost::ClearClausePane() {
  panes_.ClearClauses();
}

void MainWindowHost::InsertClausePaneText(const std::string& text) {
  panes_.AppendClauses(text);
}

// Nothing to do: the run does not change the English pane, and Qt redraws the pane whenever it
// changes. Redrawing it unchanged cost most of a long run: each redraw of the caret in a pane of one
// long paragraph takes the whole paragraph apart again.
void MainWindowHost::RefreshEnglishPane() {}

// The chooser leaves its answer in the session's NewWordType, which is handed over and cleared:
// NewWordType holds a type only while the form that reads it is open.
WordType MainWindowHost::ChooseWordType() {
  panes_.Flush();
  session_.NewWordType = ChooseNewWordType(&window_);
  const auto type = static_cast<WordType>(session_.NewWordType);
  session_.NewWordType = 0;
  return type;
}

bool MainWindowHost::ShowForm(DictionaryForm form, const std::string& englishWord, WordType type) {
  panes_.Flush();
  session_.NewWordType = static_cast<int>(type);
  const bool saved = ShowDictionaryForm(session_, form, englishWord, &window_);
  session_.NewWordType = 0;
  return saved;
}

bool MainWindowHost::AddVerb(const std::string& englishWord, WordType type) {
  return ShowForm(DictionaryForm::Verb, englishWord, type);
}
bool MainWindowHost::AddNoun(const std::string& englishWord, WordType type) {
  return ShowForm(DictionaryForm::Noun, englishWord, type);
}
bool MainWindowHost::AddPhrase(const std::string& englishWord, WordType type) {
  return ShowForm(DictionaryForm::Phrase, englishWord, type);
}
// Clause analysis opens the noun form without a chosen type.
bool MainWindowHost::AddNoun(const std::string& englishWord) {
  return ShowForm(DictionaryForm::Noun, englishWord, WordType::None);
}

void MainWindowHost::ShowMeaningChooser(MeaningExchange& exchange) {
  panes_.Flush();
  ChooseMeaning(exchange, session_.Dict().DictionaryFile(), &window_);
}
void MainWindowHost::ShowPreferences() {
  panes_.Flush();
  ShowFrmOpt(session_, &window_);
}

void MainWindowHost::LoadUserOptions(UserOptions& options) {
  const std::string note = LoadUserOptionsFromStore(session_, options);
  if (!note.empty()) panes_.SetStatus(1, note);
}

std::string MainWindowHost::ReadSetting(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) {
  return session_.Settings().GetSetting(session_.AppName(), section, key, defaultValue);
}

void MainWindowHost::SetTamilSelectionFont(const std::string& fontName) {
  panes_.SetTamilFont(fontName);
}

// Tamil in the English pane (a Tamil file opened or Tamil pasted there) is no English to translate: each of
// its runs is handed over as a blank, keeping its line breaks, and the status line says so once at the end.
std::string MainWindowHost::EnglishPaneText() {
  // Tamil pasted from another program is Unicode Tamil in the English run: it is left out and said
  // so as an opened file's Tamil is (it reached the translator as '?').
  const ScriptText runs = window_.EnglishPane().ScriptRunsForTranslation();
  std::string text;
  skippedTamil_ = false;
  for (const ScriptRun& run : runs.Runs()) {
    if (run.script == Script::English) {
      text += run.bytes;
      continue;
    }
    skippedTamil_ = true;
    text += ' ';
    for (char c : run.bytes)
      if (c == '\r' || c == '\n') text += c;
    text += ' ';
  }
  return text;
}

std::string MainWindowHost::TakeSkippedTamilNote() {
  const bool skipped = std::exchange(skippedTamil_, false);
  return skipped ? " | Tamil text in the English pane was left out" : "";
}
void MainWindowHost::ClearTamilPane() {
  panes_.ClearTamil();
  // A run begins here: after its first sentence the window answers at once.
  sinceEvents_.invalidate();
}
// The run enables and disables the pane as it begins and ends: the panes are brought up to date.
void MainWindowHost::SetTamilPaneEnabled(bool enabled) {
  panes_.Flush();
  window_.TamilPane().SetEnabled(enabled);
}
void MainWindowHost::InsertTamilText(const std::string& text) {
  panes_.AppendTamil(text);
}

std::string MainWindowHost::StatusText(int panel) {
  return panes_.Status(panel);
}
void MainWindowHost::SetStatusText(int panel, const std::string& text) {
  panes_.SetStatus(panel, text);
}
void MainWindowHost::SetProgressRange(int min, int max) {
  window_.SetProgressRange(min, max);
}
void MainWindowHost::SetProgressValue(int value) {
  window_.SetProgressValue(value);
}
int MainWindowHost::ProgressValue() {
  return window_.Progress().Value;
}

// Often enough that Esc is answered at once, rarely enough that a run of short sentences is not
// spent redrawing the window after each. What the run produced meanwhile reaches the panes just
// before the window handles its events (the Tamil pane's once it is a fair share of the pane: the
// pane is disabled during the run, and a dialog or the run's end writes all of it).
void MainWindowHost::ProcessPendingEvents() {
  constexpr qint64 kEventIntervalMs = 50;
  if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventIntervalMs) return;
  panes_.FlushForEvents();
  QCoreApplication::processEvents();
  sinceEvents_.start();
}
bool MainWindowHost::AbortRequested() {
  return window_.AbortRequested();
}
void MainWindowHost::SetAbortRequested(bool requested) {
  window_.SetAbortRequested(requested);
}

}  // namespace orunel
