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
#include "ui/common/progress_window.h"
#include "ui/common/rich_text_box.h"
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

// Text that is not UTF-8 as the pane takes it: "\r\n" and a lone "\r" end a line as "\n" does.
std::string WithNewlines(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      text.push_back(bytes[i]);
    } else if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') {
      text.push_back('\n');
    }
  }
  return text;
}

// UTF-8 text's pieces as the pane takes them: without "\r".
std::vector<PlainPiece> WithoutCarriageReturns(std::vector<PlainPiece> pieces) {
  for (PlainPiece& piece : pieces) std::erase(piece.bytes, '\r');
  return pieces;
}

std::string JoinedText(const std::vector<PlainPiece>& pieces) {
  std::string text;
  for (const PlainPiece& piece : pieces) text += piece.bytes;
  return text;
}

// Loads the pieces of a plain text file: English in the pane's own font, Tamil in the TAM font. The
// Tamil pane's own font is the TAM font: there every piece keeps it, since a paragraph that changes
// format at every word takes the pane far longer to lay out.
bool LoadPlainPieces(RichTextBox& pane, const std::vector<PlainPiece>& pieces, LoadSteps steps) {
  QTextCharFormat tamFormat;
  if (pane.TextKind() != ByteTextKind::Tam) tamFormat.setFontFamilies({QString::fromLatin1(kTamFontFamily)});
  PaneDocumentBuilder builder(pane, std::move(steps));
  for (const PlainPiece& piece : pieces)
    if (!builder.Append(piece.bytes, piece.tam ? tamFormat : QTextCharFormat())) return false;
  pane.Editor()->setCurrentCharFormat(QTextCharFormat());
  builder.Finish();
  return true;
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
      if (!fragment.isValid() || !IsTamFragment(pane, format, page.defaultFont())) continue;
      QString chars = fragment.text();
      chars.replace(QChar::LineSeparator, QChar('\n'));
      const std::string unicode = TamToPlainUnicode(QStringToTam(chars));
      format.setFontFamilies({QString::fromLatin1(kUnicodeTamilFontFamily)});
      tamil.push_back({fragment.position(), fragment.length(), QString::fromStdString(unicode), format});
    }
  }
  // From the end, so that the positions still ahead stay where they were; one edit, since an insert
  // outside an edit block lays its whole paragraph out again to place the cursor.
  QTextCursor cursor(&page);
  cursor.beginEditBlock();
  for (auto it = tamil.rbegin(); it != tamil.rend(); ++it) {
    cursor.setPosition(it->position);
    cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
    cursor.insertText(it->text, it->format);
  }
  cursor.endEditBlock();
}

// The longest word and paragraph of the text: the pane lays out a paragraph in time that grows
// faster than its length, and a long word the more slowly.
struct Stretches {
  size_t word = 0;
  size_t paragraph = 0;
};

Stretches LongestStretches(std::string_view text) {
  Stretches longest;
  size_t word = 0;
  size_t paragraph = 0;
  for (const char c : text) {
    const bool lineEnd = c == '\r' || c == '\n';
    word = lineEnd || c == ' ' || c == '\t' ? 0 : word + 1;
    paragraph = lineEnd ? 0 : paragraph + 1;
    longest.word = std::max(longest.word, word);
    longest.paragraph = std::max(longest.paragraph, paragraph);
  }
  return longest;
}

// Why the text cannot be loaded, when it holds a word or a paragraph too long for the pane to lay
// out in reasonable time; else empty.
std::string TooLongToLayOut(const std::string& fileName, std::string_view text) {
  const Stretches longest = LongestStretches(text);
  if (longest.word > kLongestLoadedWord)
    return "The file " + fileName + " holds a word of more than " + std::to_string(kLongestLoadedWord) +
           " letters without a break, which the pane cannot show. Nothing was loaded.";
  if (longest.paragraph > kLongestLoadedParagraph)
    return "The file " + fileName + " holds a paragraph of more than " +
           std::to_string(kLongestLoadedParagraph) +
           " letters without a line break, which the pane cannot show. Nothing was loaded.";
  return "";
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
    OpenPlainText(pane, bytes);
    return;
  }
  // Reading the RTF fills the first half of the progress bar, building the pane's text the second.
  const auto size = static_cast<long long>(bytes.size());
  ProgressWindow progress(&window_, OpeningCaption(), 2 * size, Pacing.showProgressAfterMs);
  const RtfReadResult read =
      ReadRtf(bytes, [&progress](size_t at) { return progress.Advance(static_cast<long long>(at)); });
  if (read.stopped) return;
  if (!read.ok) {
    progress.Close();
    Report(window_, "The file " + CD.FileName + " could not be read as RTF: " + read.error + ".");
    return;
  }
  const std::string text = read.document.Text();
  if (RefusedAsTooLong(progress, CD.FileName, text)) return;
  if (!LoadPaneDocument(pane, read.document, StepsOf(progress, size, text.size(), size))) return;
  if (read.unmapped > 0 && Status) Status(UnmappedStatusText(read.unmapped));
}

std::string PaneFiles::OpeningCaption() const {
  return "Opening " + CD.FileName + " ...";
}

LoadSteps PaneFiles::StepsOf(ProgressWindow& progress, long long before, size_t textSize,
                             long long share) const {
  const auto size = std::max(1LL, static_cast<long long>(textSize));
  return {Pacing.chunkBytes, [&progress, before, size, share](long long done) {
            return progress.Advance(before + done * share / size);
          }};
}

bool PaneFiles::RefusedAsTooLong(ProgressWindow& progress, const std::string& fileName,
                                 std::string_view text) {
  const std::string why = TooLongToLayOut(fileName, text);
  if (why.empty()) return false;
  progress.Close();
  Report(window_, why);
  return true;
}

void PaneFiles::OpenPlainText(RichTextBox& pane, const std::string& bytes) {
  // Text that is not UTF-8 is Windows-1252 English or TAM text of the older form, byte for byte.
  const std::optional<std::u32string> unicode = Utf8Text(bytes);
  int unmapped = 0;
  const std::vector<PlainPiece> pieces = unicode ? WithoutCarriageReturns(PiecesOf(*unicode, unmapped))
                                                 : std::vector<PlainPiece>{{WithNewlines(bytes), false}};
  const std::string text = JoinedText(pieces);
  const auto size = static_cast<long long>(text.size());
  ProgressWindow progress(&window_, OpeningCaption(), size, Pacing.showProgressAfterMs);
  if (RefusedAsTooLong(progress, CD.FileName, text)) return;
  if (!LoadPlainPieces(pane, pieces, StepsOf(progress, 0, text.size(), size))) return;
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
