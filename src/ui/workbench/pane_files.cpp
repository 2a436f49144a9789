#include "ui/workbench/pane_files.h"

#include <QFile>
#include <QPrinter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>
#include <string_view>

#include "platform/byte_text.h"
#include "platform/rtf_document.h"
#include "ui/common/message_box.h"
#include "ui/common/pane_rtf.h"
#include "ui/common/print_dialog.h"
#include "ui/common/rich_text_box.h"

namespace orunel {
namespace {

constexpr int kSaveFlags = FileDialog::kOverwritePrompt | FileDialog::kNoChangeDir;

QString LocalPath(const std::string& path) {
  return QString::fromLocal8Bit(path);
}

void Report(QWidget& window, const std::string& text) {
  MessageBox::Show(&window, text, MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Warning);
}

// Plain text: the pane's bytes as they are, lines ending in CR LF.
std::string PlainTextBytes(const RichTextBox& pane) {
  return pane.Text();
}

// The longest run of bytes with no blank, tab or line break in it: the pane lays out such a word
// in time that grows with its square.
size_t LongestUnbrokenWord(std::string_view text) {
  size_t longest = 0;
  size_t run = 0;
  for (const char c : text) {
    run = c == ' ' || c == '\t' || c == '\r' || c == '\n' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// True (after telling the user) when the text holds a word too long for the pane to lay out.
bool RefusedAsTooLong(QWidget& window, const std::string& fileName, std::string_view text) {
  if (LongestUnbrokenWord(text) <= kLongestLoadedWord) return false;
  Report(window, "The file " + fileName + " holds a word of more than " + std::to_string(kLongestLoadedWord) +
                     " letters without a break, which the pane cannot show. Nothing was loaded.");
  return true;
}

}  // namespace

bool IsPlainTextName(const std::string& fileName) {
  if (fileName.size() < 4) return false;
  std::string last = fileName.substr(fileName.size() - 4);
  for (char& c : last) c = LowerAscii(c);
  return last == ".txt";
}

bool PaneFiles::WriteWhole(const std::string& path, const std::string& bytes, std::string* reason) {
  QSaveFile file(LocalPath(path));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    if (reason) *reason = file.errorString().toLocal8Bit().toStdString();
    file.cancelWriting();
    return false;
  }
  return true;
}

void PaneFiles::Open(RichTextBox& pane) {
  CD.DialogTitle.clear();
  CD.Filter = FileDialog::kDocumentFilter;
  if (!CD.ShowOpen(&window_)) return;

  QFile file(LocalPath(CD.FileName));
  if (!file.open(QIODevice::ReadOnly)) {
    Report(window_, "The file " + CD.FileName +
                        " could not be opened: " + file.errorString().toLocal8Bit().toStdString() + ".");
    return;
  }
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    Report(window_, "The file " + CD.FileName +
                        " could not be read: " + file.errorString().toLocal8Bit().toStdString() + ".");
    return;
  }
  const std::string bytes(content.constData(), static_cast<size_t>(content.size()));
  if (!LooksLikeRtf(bytes)) {
    if (RefusedAsTooLong(window_, CD.FileName, bytes)) return;
    pane.SetText(bytes);
    return;
  }
  const RtfReadResult read = ReadRtf(bytes);
  if (!read.ok) {
    Report(window_, "The file " + CD.FileName + " could not be read as RTF: " + read.error + ".");
    return;
  }
  if (RefusedAsTooLong(window_, CD.FileName, read.document.Text())) return;
  LoadPaneDocument(pane, read.document);
}

void PaneFiles::Save(RichTextBox& pane, const std::string& title) {
  CD.DialogTitle = title;
  CD.Flags = kSaveFlags;
  CD.Filter = FileDialog::kDocumentFilter;
  if (!CD.ShowSave(&window_)) return;

  const std::string bytes =
      IsPlainTextName(CD.FileName) ? PlainTextBytes(pane) : WriteRtf(PaneDocument(pane), DefaultFont);
  std::string reason;
  if (!WriteWhole(CD.FileName, bytes, &reason))
    Report(window_, "The file " + CD.FileName + " could not be saved: " + reason + ".");
}

void PaneFiles::Print(RichTextBox& pane, const std::string& title) {
  const QTextCursor selection = pane.Editor()->textCursor();
  CD.Flags = PrintDialog::kReturnDc | PrintDialog::kNoPageNums;
  if (selection.hasSelection()) CD.Flags |= PrintDialog::kSelection;
  if (!title.empty()) CD.DialogTitle = title;

  QPrinter printer(QPrinter::HighResolution);
  if (!PrintDialog::Show(&window_, printer, CD.DialogTitle, CD.Flags)) return;

  // The selection alone when there is one, whatever range the dialog chose.
  QTextDocument page;
  page.setDefaultFont(pane.Editor()->font());
  if (selection.hasSelection()) {
    QTextCursor(&page).insertFragment(selection.selection());
  } else {
    QTextCursor(&page).insertFragment(QTextDocumentFragment(pane.Editor()->document()));
  }
  page.print(&printer);
  if (printer.printerState() == QPrinter::Error) Report(window_, "The printer reported an error.");
}

}  // namespace orunel
