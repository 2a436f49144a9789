#include "ui/workbench/run_pane_updates.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>
#include <QVariant>

#include "platform/byte_text.h"
#include "platform/spelled_letters.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/script_runs_qt.h"
#include "ui/common/tam_qstring.h"
#include "ui/workbench/frmtrans_pre.h"

namespace orunel {
namespace {

bool IsPanel(int panel) {
  return panel >= 1 && panel <= 4;
}

// The pane's line breaks: "\r\n" is one.
QString WithEditorLineBreaks(const std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\r' || (i + 1 < text.size() && text[i + 1] == '\n'))
      lines.push_back(text[i]);
    else
      lines.push_back('\n');
  return ByteTextToQString(lines, ByteTextKind::Tam);
}

// Inserts characters at the box's caret as an English run that keeps every one of them, in the size
// and colour in force there; Tamil inserted after it takes the Tamil format again.
void InsertEnglishRun(RichTextBox& box, const QString& characters) {
  QTextCursor cursor = box.Editor()->textCursor();
  QTextCharFormat format = cursor.charFormat();
  format.merge(EnglishRunFormat());
  cursor.insertText(characters, format);
  box.Editor()->setTextCursor(cursor);
}

constexpr const char* kTamilPaneFull =
    "The translation is too long for the Tamil pane to lay out. Translation stopped; the Tamil written "
    "so far is kept.";

}  // namespace

RunPaneUpdates::RunPaneUpdates(FrmtransPre& window) : window_(window) {}
RunPaneUpdates::~RunPaneUpdates() = default;

void RunPaneUpdates::ClearTamil() {
  caretFont_.reset();
  tamil_.clear();
  tamilWritten_ = 0;
  tamilHeight_.reset();
  tamilFull_ = false;
  window_.TamilPane().SetText("");
}

void RunPaneUpdates::AppendTamil(const std::string& text) {
  if (TamilPaneTakes(text)) tamil_ += text;
}

// Measured as it comes, a sentence at a time: the whole pane is measured once per run.
bool RunPaneUpdates::TamilPaneTakes(const std::string& text) {
  if (tamilFull_) return false;
  if (!tamilHeight_) {
    tamilHeight_ = std::make_unique<LaidOutHeight>(window_.TamilPane());
    tamilHeight_->AddDocument(*window_.TamilPane().Editor()->document());
    tamilHeight_->Add(WithEditorLineBreaks(tamil_));
  }
  tamilHeight_->Add(WithEditorLineBreaks(text));
  if (tamilHeight_->Fits()) return true;
  tamilFull_ = true;
  Flush();
  MessageBox::Show(&window_, kTamilPaneFull, MessageBox::Buttons::Ok, MessageBox::kTitle,
                   MessageBox::Icon::Warning);
  window_.SetAbortRequested(true);
  return false;
}

// The run applies the face before every word, nearly always the face already in force at the caret:
// then nothing changes and the held text stays held. Otherwise the held text, made before the face
// changed, goes in first with the face it was made under. The face at the caret is remembered
// until the window next handles events: until then only the run writes into the pane.
void RunPaneUpdates::SetTamilFont(const std::string& fontName) {
  if (caretFont_ == fontName) return;
  const QVariant families = window_.TamilPane().Editor()->textCursor().charFormat().fontFamilies();
  if (families != QVariant(QStringList{BytesToQString(fontName)})) {
    FlushTamil();
    window_.TamilPane().SetSelFontName(fontName);
  }
  caretFont_ = fontName;
}

void RunPaneUpdates::ClearClauses() {
  clearClauses_ = true;
  clauses_.clear();
}

void RunPaneUpdates::AppendClauses(const std::string& text) {
  clauses_ += text;
}

void RunPaneUpdates::SetStatus(int panel, const std::string& text) {
  if (IsPanel(panel)) status_[static_cast<size_t>(panel - 1)] = text;
}

std::string RunPaneUpdates::Status(int panel) const {
  if (IsPanel(panel) && status_[static_cast<size_t>(panel - 1)])
    return *status_[static_cast<size_t>(panel - 1)];
  return window_.StatusPanelText(panel);
}

// A name the translation kept as it is stands between two kept-text marks: its letters go in as an
// English run, the Tamil around it as TAM.
void RunPaneUpdates::FlushTamil() {
  if (tamil_.empty()) return;
  RichTextBox& pane = window_.TamilPane();
  bool kept = false;
  for (const std::string& piece : SplitAt(tamil_, kKeptTextMark)) {
    if (kept)
      InsertEnglishRun(pane, QString::fromStdString(SpelledBytesToUtf8(piece)));
    else if (!piece.empty())
      pane.SetSelText(piece);
    kept = !kept;
  }
  tamilWritten_ += tamil_.size();
  tamil_.clear();
}

void RunPaneUpdates::Flush() {
  caretFont_.reset();
  FlushTamil();
  FlushClausesAndStatus();
}

// Held until it is half as long as what the pane holds: each write then lays out at most three
// times as much text as it adds, and the pane shows at least two thirds of the run's text.
void RunPaneUpdates::FlushForEvents() {
  caretFont_.reset();
  if (tamil_.size() * 2 >= tamilWritten_) FlushTamil();
  FlushClausesAndStatus();
}

void RunPaneUpdates::FlushClausesAndStatus() {
  if (clearClauses_) window_.ClausePane().SetText("");
  // A name with letters spelled out for the translator shows in its own letters.
  if (HoldsSpelledLetter(clauses_))
    window_.ClausePane().Editor()->insertPlainText(QString::fromStdString(SpelledBytesToUtf8(clauses_)));
  else if (!clauses_.empty())
    window_.ClausePane().SetSelText(clauses_);
  clearClauses_ = false;
  clauses_.clear();
  for (size_t i = 0; i < status_.size(); ++i) {
    if (status_[i]) window_.SetStatusPanelText(static_cast<int>(i) + 1, *status_[i]);
    status_[i].reset();
  }
}

}  // namespace orunel
