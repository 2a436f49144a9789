#include "ui/workbench/main_window_host.h"

#include <QCoreApplication>
#include <cstdlib>
#include <utility>

#include "engine/clause/numeric_text.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/workbench/frmtrans_pre.h"

namespace orunel {

void LoadUserOptionsFromStore(Session& session, UserOptions& options) {
  for (const auto& [name, member] : kUserOptionFields) {
    const std::string current = std::to_string(options.*member);
    const std::string stored = session.Settings().GetSetting(session.AppName(), "Options",
                                                             std::string("User Option ") + name, current);
    if (IsNumericText(stored)) options.*member = static_cast<int>(std::strtol(stored.c_str(), nullptr, 10));
  }
}

MainWindowHost::MainWindowHost(FrmtransPre& window, Session& session)
    : window_(window), session_(session), engine_(Context, session.Dict(), *this) {}

void MainWindowHost::ShowMessage(const std::string& text) {
  MessageBox::Show(&window_, text, MessageBox::Buttons::Ok);
}

bool MainWindowHost::AskYesNo(const std::string& text) {
  return MessageBox::Show(&window_, text, MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes;
}

bool MainWindowHost::AskYesNoQuestion(const std::string& text) {
  return MessageBox::Show(&window_, text, MessageBox::Buttons::YesNo, MessageBox::kTitle,
                          MessageBox::Icon::Question) == MessageBox::Answer::Yes;
}

void MainWindowHost::ClearClausePane() {
  window_.rtf2->SetText("");
}

void MainWindowHost::InsertClausePaneText(const std::string& text) {
  window_.rtf2->SetSelText(text);
}

void MainWindowHost::RefreshEnglishPane() {
  window_.rtf->Refresh();
}

// The word-type chooser and the dictionary forms are windows still to come: until then no word type
// is chosen (the sentence is given up), no form opens, and no word is added.
void MainWindowHost::ShowWordTypeChooser() {
  session_.NewWordType = 0;
}
void MainWindowHost::ShowNounForm(const std::string&) {}
void MainWindowHost::ShowVerbForm(const std::string&) {}
void MainWindowHost::ShowPhraseForm(const std::string&) {}
// Without the meaning chooser the current meaning stays.
void MainWindowHost::ShowMeaningChooser(MeaningExchange& exchange) {
  exchange.AmbWord = exchange.AmbTword;
}
// The preferences dialog is still to come; the stored preferences are read all the same.
void MainWindowHost::ShowPreferences() {}

int MainWindowHost::NewWordType() const {
  return session_.NewWordType;
}
void MainWindowHost::SetNewWordType(int value) {
  session_.NewWordType = value;
}
int MainWindowHost::WordAdded() const {
  return session_.WordAdded;
}
void MainWindowHost::SetWordAdded(int value) {
  session_.WordAdded = value;
}

void MainWindowHost::LoadUserOptions(UserOptions& options) {
  LoadUserOptionsFromStore(session_, options);
}

std::string MainWindowHost::ReadSetting(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) {
  return session_.Settings().GetSetting(session_.AppName(), section, key, defaultValue);
}

void MainWindowHost::SetTamilSelectionFont(const std::string& fontName) {
  window_.Text1->SetSelFontName(fontName);
}

std::string MainWindowHost::EnglishPaneText() {
  return window_.rtf->Text();
}
void MainWindowHost::ClearTamilPane() {
  window_.Text1->SetText("");
}
void MainWindowHost::SetTamilPaneEnabled(bool enabled) {
  window_.Text1->SetEnabled(enabled);
}
void MainWindowHost::InsertTamilText(const std::string& text) {
  window_.Text1->SetSelText(text);
}

std::string MainWindowHost::StatusText(int panel) {
  return window_.StatusPanelText(panel);
}
void MainWindowHost::SetStatusText(int panel, const std::string& text) {
  window_.SetStatusPanelText(panel, text);
}
void MainWindowHost::SetProgressRange(int min, int max) {
  window_.ProgressBar1.Min = min;
  window_.ProgressBar1.Max = max;
}
void MainWindowHost::SetProgressValue(int value) {
  window_.ProgressBar1.Value = value;
}
int MainWindowHost::ProgressValue() {
  return window_.ProgressBar1.Value;
}

void MainWindowHost::ProcessPendingEvents() {
  QCoreApplication::processEvents();
}
int MainWindowHost::AbortRequested() {
  return window_.AbortRequested;
}
void MainWindowHost::SetAbortRequested(int value) {
  window_.AbortRequested = value;
}

}  // namespace orunel
