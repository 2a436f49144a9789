#include "ui/workbench/pane_files.h"

#include <QFile>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFragment>
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/byte_text.h"
#include "platform/cp1252_codec.h"
#include "platform/rtf_document.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/message_box.h"
#include "ui/common/pane_rtf.h"
#include "ui/common/print_dialog.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/script_runs_qt.h"
#include "ui/common/tam_font.h"

namespace orunel {
namespace {

constexpr int kSaveFlags = FileDialog::kOverwritePrompt | FileDialog::kNoChangeDir;

QString LocalPath(const std::string& path) {
  return QString::fromLocal8Bit(path);
}

void Report(QWidget& window, const std::string& text) {
  MessageBox::Show(&window, text, MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Warning);
}

// Plain text is UTF-8: Tamil as Unicode Tamil, English with every character it holds.
std::string PlainTextBytes(const RichTextBox& pane) {
  std::string utf8;
  for (const RtfRun& run : PaneDocument(pane).runs) {
    if (run.format.tam || !run.unicode.empty())
      utf8 += run.unicode;
    else
      utf8 += Cp1252ToUtf8(run.text);
  }
  return utf8;
}

// A stretch of a UTF-8 file as the pane's text: Tamil as TAM bytes, the rest as Windows-1252.
struct PlainPiece {
  std::string bytes;
  bool tam = false;
};

// The file's characters in pieces of Tamil and the rest; unmapped counts the characters that have
// no form in either (shown as '?' in English, left out of Tamil).
std::vector<PlainPiece> PiecesOf(const std::u32string& text, int& unmapped) {
  std::vector<PlainPiece> pieces;
  std::u32string tamil;
  const auto endTamil = [&] {
    if (tamil.empty()) return;
    int leftOut = 0;
    pieces.push_back({UnicodeToTamLeavingOut(EncodeUtf8(tamil), leftOut), true});
    unmapped += leftOut;
    tamil.clear();
  };
  for (char32_t ch : text) {
    if (IsUnicodeTamil(ch)) {
      tamil.push_back(ch);
      continue;
    }
    endTamil();
    const auto byte = UnicodeToCp1252(ch);
    if (!byte) ++unmapped;
    if (pieces.empty() || pieces.back().tam) pieces.push_back({});
    pieces.back().bytes.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  endTamil();
  return pieces;
}

// The file's text when it is valid UTF-8 (a byte order mark left out), else nothing.
std::optional<std::u32string> Utf8Text(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  bool malformed = false;
  std::u32string text = DecodeUtf8(bytes, &malformed);
  if (malformed) return std::nullopt;
  return text;
}

// Loads UTF-8 text: English in the pane's own font, Tamil in the TAM font.
void LoadUnicodeText(RichTextBox& pane, const std::vector<PlainPiece>& pieces) {
  pane.SetText("");
  QTextCursor cursor(pane.Editor()->document());
  QTextCharFormat tamFormat;
  tamFormat.setFontFamilies({QString::fromLatin1(kTamFontFamily)});
  for (const PlainPiece& piece : pieces) {
    std::string bytes;
    for (char c : piece.bytes)
      if (c != '\r') bytes.push_back(c);
    cursor.insertText(ByteTextToQString(bytes, pane.TextKind()), piece.tam ? tamFormat : QTextCharFormat());
  }
  pane.Editor()->moveCursor(QTextCursor::Start);
}

std::string UnmappedStatusText(int count) {
  if (count == 1) return "1 character of the file has no form here and is shown as ?";
  return std::to_string(count) + " characters of the file have no form here and are shown as ?";
}

// The page to print: the pane's text, or its selection, with Tamil in a Unicode Tamil font, so that
// the printed text is Unicode Tamil too.
void FillPage(QTextDocument& page, const RichTextBox& pane, const QTextCursor& selection) {
  if (selection.hasSelection())
    QTextCursor(&page).insertFragment(selection.selection());
  else
    QTextCursor(&page).insertFragment(QTextDocumentFragment(pane.Editor()->document()));
  struct Tamil {
    int position;
    int length;
    QString text;
    QTextCharFormat format;
  };
  std::vector<Tamil> tamil;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextCharFormat format = fragment.charFormat();
      const bool tam = (pane.TextKind() == ByteTextKind::Tam && !IsEnglishRun(format)) ||
                       format.font().resolve(page.defaultFont()).family() == QLatin1String(kTamFontFamily);
      if (!fragment.isValid() || !tam) continue;
      QString chars = fragment.text();
      chars.replace(QChar::LineSeparator, QChar('\n'));
      const std::string unicode = TamToPlainUnicode(QStringToByteText(chars, pane.TextKind()));
      format.setFontFamilies({QString::fromLatin1(kUnicodeTamilFontFamily)});
      tamil.push_back({fragment.position(), fragment.length(), QString::fromStdString(unicode), format});
    }
  }
  // From the end, so that the positions still ahead stay where they were.
  for (auto it = tamil.rbegin(); it != tamil.rend(); ++it) {
    QTextCursor cursor(&page);
    cursor.setPosition(it->position);
    cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
    cursor.insertText(it->text, it->format);
  }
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
  // A file's formats and fonts go with the text it brings: the pane's own font comes back first.
  pane.Editor()->setCurrentCharFormat(QTextCharFormat());
  if (!LooksLikeRtf(bytes)) {
    if (RefusedAsTooLong(window_, CD.FileName, bytes)) return;
    OpenPlainText(pane, bytes);
    return;
  }
  const RtfReadResult read = ReadRtf(bytes);
  if (!read.ok) {
    Report(window_, "The file " + CD.FileName + " could not be read as RTF: " + read.error + ".");
    return;
  }
  if (RefusedAsTooLong(window_, CD.FileName, read.document.Text())) return;
  LoadPaneDocument(pane, read.document);
  if (read.unmapped > 0 && Status) Status(UnmappedStatusText(read.unmapped));
}

void PaneFiles::OpenPlainText(RichTextBox& pane, const std::string& bytes) {
  // Text that is not UTF-8 is Windows-1252 English or TAM text of the older form, byte for byte.
  const std::optional<std::u32string> unicode = Utf8Text(bytes);
  if (!unicode) {
    pane.SetText(bytes);
    return;
  }
  int unmapped = 0;
  LoadUnicodeText(pane, PiecesOf(*unicode, unmapped));
  if (unmapped > 0 && Status) Status(UnmappedStatusText(unmapped));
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
  FillPage(page, pane, selection);
  page.print(&printer);
  if (printer.printerState() == QPrinter::Error) Report(window_, "The printer reported an error.");
}

}  // namespace orunel
