#include "ui/workbench/pane_files.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/byte_text.h"
#include "platform/cp1252_codec.h"
#include "platform/regular_file.h"
#include "platform/rtf_document.h"
#include "platform/text_file_decoding.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/message_box.h"
#include "ui/common/pane_rtf.h"
#include "ui/common/progress_window.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/file_write_failure.h"

namespace orunel {
namespace {

constexpr int kSaveFlags = FileDialog::kOverwritePrompt | FileDialog::kNoChangeDir;

QString LocalPath(const std::string& path) {
  return QString::fromLocal8Bit(path);
}

void Report(QWidget& window, const std::string& text) {
  MessageBox::Show(&window, text, MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Warning);
}

// Plain text is UTF-8: Tamil as Unicode Tamil, English with every character it holds, and each line
// ending in lineEnd. leftOut counts the TAM glyph codes that have no Unicode form.
std::string PlainTextBytes(const RichTextBox& pane, std::string_view lineEnd, int& leftOut) {
  std::string utf8;
  for (const RtfRun& run : PaneDocument(pane).runs) {
    if (run.format.tam)
      utf8 += TamToPlainUnicode(run.text, &leftOut);
    else if (!run.unicode.empty())
      utf8 += run.unicode;
    else
      utf8 += Cp1252ToUtf8(run.text);
  }
  if (lineEnd == kLineBreak) return utf8;
  // The pane ends its lines in "\r\n"; no character of UTF-8 text holds either byte.
  std::string ended;
  ended.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size(); ++at) {
    if (utf8.compare(at, 2, "\r\n") == 0) {
      ended += lineEnd;
      ++at;
    } else {
      ended.push_back(utf8[at]);
    }
  }
  return ended;
}

// A stretch of a plain text file as the pane shows it: Tamil as TAM glyph codes (in the TAM font),
// the rest with every character as it is.
struct PlainPiece {
  QString characters;
  bool tam = false;
};

// What the pieces of a file lost or cannot give to translation.
struct PieceCounts {
  int noWindows1252Form = 0;  // English characters the pane keeps, translation spelled out
  int tamilLeftOut = 0;       // Tamil characters with no TAM form, left out
};

// The characters of a stretch of the file in pieces of Tamil and the rest.
std::vector<PlainPiece> PiecesOf(std::u32string_view text, ByteTextKind kind, PieceCounts& counts) {
  std::vector<PlainPiece> pieces;
  std::u32string tamil;
  const auto endTamil = [&] {
    if (tamil.empty()) return;
    int leftOut = 0;
    const std::string tam = UnicodeToTamLeavingOut(EncodeUtf8(tamil), leftOut);
    pieces.push_back({ByteTextToQString(tam, kind), true});
    counts.tamilLeftOut += leftOut;
    tamil.clear();
  };
  for (char32_t ch : text) {
    if (IsUnicodeTamil(ch)) {
      tamil.push_back(ch);
      continue;
    }
    endTamil();
    if (!UnicodeToCp1252(ch)) ++counts.noWindows1252Form;
    if (pieces.empty() || pieces.back().tam) pieces.push_back({});
    if (ch <= 0xFFFF) {
      pieces.back().characters.append(QChar(static_cast<char16_t>(ch)));
    } else {
      const char32_t wide[] = {ch};
      pieces.back().characters.append(QString::fromUcs4(wide, 1));
    }
  }
  endTamil();
  return pieces;
}

// Reads a plain text file a stretch at a time: each piece goes to onPiece, and after each stretch
// onStretch hears how many bytes were read; false from either stops the reading.
bool ForEachPiece(std::string_view bytes, const TextFileDecoding& decoding, size_t chunkBytes,
                  ByteTextKind kind, PieceCounts& counts,
                  const std::function<bool(const PlainPiece&)>& onPiece,
                  const std::function<bool(size_t)>& onStretch, LineEndCounts* lineEnds = nullptr) {
  TextFileReader reader(bytes, decoding);
  std::u32string stretch;
  while (reader.Read(stretch, chunkBytes)) {
    for (const PlainPiece& piece : PiecesOf(stretch, kind, counts))
      if (!onPiece(piece)) return false;
    stretch.clear();
    if (!onStretch(reader.Position())) return false;
  }
  if (lineEnds) *lineEnds = reader.LineEnds();
  return true;
}

// The count and its noun, singular or plural.
std::string Counted(size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::vector<std::string> CountNotes(const PieceCounts& counts);

// What the status line says about how a plain text file was read, or "" when there is nothing to say.
std::string DecodingStatusText(const TextFileDecoding& decoding, const PieceCounts& counts) {
  std::vector<std::string> notes;
  switch (decoding.encoding) {
    case TextFileEncoding::Utf8:
      if (decoding.strayUnits > 0)
        notes.push_back(
            "Read as UTF-8; " +
            Counted(decoding.strayUnits, "byte that is not UTF-8 was", "bytes that are not UTF-8 were") +
            " read as Windows-1252");
      break;
    case TextFileEncoding::Utf16LittleEndian:
    case TextFileEncoding::Utf16BigEndian:
      notes.push_back("Read as UTF-16");
      if (decoding.strayUnits > 0)
        notes.back() += "; " +
                        Counted(decoding.strayUnits, "broken character was", "broken characters were") +
                        " replaced";
      break;
    case TextFileEncoding::Windows1252:
      if (decoding.utf8Sequences > 0) notes.push_back("Read as Windows-1252: the file is not valid UTF-8");
      break;
  }
  for (std::string& note : CountNotes(counts)) notes.push_back(std::move(note));
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : "; ") + note;
  return text;
}

// What the status line says of an opened file's characters that have no form here.
std::vector<std::string> CountNotes(const PieceCounts& counts) {
  std::vector<std::string> notes;
  if (counts.noWindows1252Form > 0)
    notes.push_back(Counted(static_cast<size_t>(counts.noWindows1252Form), "character of the file has",
                            "characters of the file have") +
                    " no 8-bit form (the pane keeps them, and translation keeps them as they are)");
  if (counts.tamilLeftOut > 0)
    notes.push_back(Counted(static_cast<size_t>(counts.tamilLeftOut), "Tamil character of the file has",
                            "Tamil characters of the file have") +
                    " no Tamil form here and " + (counts.tamilLeftOut == 1 ? "was" : "were") + " left out");
  return notes;
}

// What the status line says of an RTF file's \uN characters that have no form here.
std::string UnmappedStatusText(const RtfReadResult& read) {
  std::string text;
  for (const std::string& note : CountNotes({read.unmapped - read.tamilLeftOut, read.tamilLeftOut}))
    text += (text.empty() ? "" : "; ") + note;
  return text;
}

std::string TooTallMessage(const std::string& fileName) {
  return "The file " + fileName +
         " is too long for the pane to lay out at its width and font. Nothing was loaded.";
}

std::string TooLargeMessage(const std::string& fileName, qint64 size) {
  constexpr qint64 kMegabyte = 1024 * 1024;
  return "The file " + fileName + " (" + std::to_string((size + kMegabyte - 1) / kMegabyte) +
         " MB) is larger than the " + std::to_string(kLargestOpenedFile / kMegabyte) +
         " MB the pane can hold. Nothing was loaded.";
}

// The format a run of an RTF file takes in the pane, as far as it decides the size of its letters.
QTextCharFormat SizingFormat(const RtfFormat& format) {
  QTextCharFormat sizing;
  if (format.tam)
    sizing.setFontFamilies({QString::fromLatin1(kTamFontFamily)});
  else if (!format.font.empty())
    sizing.setFontFamilies({QString::fromStdString(format.font)});
  sizing.setFontPointSize(format.pointSize);
  sizing.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  sizing.setFontItalic(format.italic);
  return sizing;
}

}  // namespace

// The longest word and paragraph of a text, counted as it goes by: the pane lays out a paragraph in
// time that grows faster than its length, and a long word the more slowly.
class Stretches {
 public:
  void Add(std::string_view text) {
    for (const char c : text) Step(static_cast<unsigned char>(c));
  }
  void Add(const QString& text) {
    for (const QChar c : text) Step(c.unicode());
  }

  // Why the text cannot be loaded, when it holds a word or a paragraph too long for the pane to lay
  // out in reasonable time; else empty.
  std::string TooLong(const std::string& fileName) const {
    if (longestWord_ > kLongestLoadedWord)
      return "The file " + fileName + " holds a word of more than " + std::to_string(kLongestLoadedWord) +
             " letters without a break, which the pane cannot show. Nothing was loaded.";
    if (longestParagraph_ > kLongestLoadedParagraph)
      return "The file " + fileName + " holds a paragraph of more than " +
             std::to_string(kLongestLoadedParagraph) +
             " letters without a line break, which the pane cannot show. Nothing was loaded.";
    return "";
  }

 private:
  void Step(char32_t c) {
    const bool lineEnd = c == U'\r' || c == U'\n';
    word_ = lineEnd || c == U' ' || c == U'\t' ? 0 : word_ + 1;
    paragraph_ = lineEnd ? 0 : paragraph_ + 1;
    longestWord_ = std::max(longestWord_, word_);
    longestParagraph_ = std::max(longestParagraph_, paragraph_);
  }

  size_t word_ = 0;
  size_t paragraph_ = 0;
  size_t longestWord_ = 0;
  size_t longestParagraph_ = 0;
};

bool IsPlainTextName(const std::string& fileName) {
  if (fileName.size() < 4) return false;
  std::string last = fileName.substr(fileName.size() - 4);
  for (char& c : last) c = LowerAscii(c);
  return last == ".txt";
}

bool PaneFiles::WriteWhole(const std::string& path, const std::string& bytes, std::string* reason) {
  QSaveFile file(LocalPath(path));
  errno = 0;
  if (!file.open(QIODevice::WriteOnly) || !WriteFileBytes(file, bytes) || !file.commit()) {
    // Read before anything else may set it: the toolkit loses a full disk's reason at the commit.
    const int writeError = errno;
    if (reason) *reason = WriteFailureWords(writeError, file.errorString().toLocal8Bit().toStdString());
    file.cancelWriting();
    return false;
  }
  return true;
}

void PaneFiles::Open(RichTextBox& pane) {
  CD.DialogTitle.clear();
  // Open starts on every kind it reads, so that an RTF file the user saved shows with the text files;
  // the save dialogs keep their own choice of kind.
  CD.Filter = kOpenFilter;
  const int saveFilterIndex = CD.FilterIndex;
  CD.FilterIndex = 1;
  const bool chosen = CD.ShowOpen(&window_);
  CD.FilterIndex = saveFilterIndex;
  if (!chosen) return;

  // A named pipe, socket or device is refused before anything waits on it.
  const ReadableFile opened = ReadableFile::Open(CD.FileName);
  QFile file;  // reads through the descriptor, which opened closes after it
  if (!opened.IsOpen() || !file.open(opened.Descriptor(), QIODevice::ReadOnly)) {
    const std::string why =
        opened.Error().empty() ? file.errorString().toLocal8Bit().toStdString() : opened.Error();
    Report(window_, "The file " + CD.FileName + " could not be opened: " + why + ". Nothing was loaded.");
    return;
  }
  // The size decides before anything is read: whether the pane can hold the file, and whether the
  // progress window shows at once.
  const qint64 size = file.size();
  if (size > kLargestOpenedFile) {
    Report(window_, TooLargeMessage(CD.FileName, size));
    return;
  }
  // Reading the file fills the first quarter of the progress bar, reading its text the second,
  // building the pane's text the rest.
  const long long quarter = std::max<qint64>(1, size);
  const bool large = size >= static_cast<qint64>(Pacing.showProgressAtOnceFromBytes);
  ProgressWindow progress(&window_, OpeningCaption(), 4 * quarter, large ? 0 : Pacing.showProgressAfterMs);
  if (!progress.Advance(0)) return;
  std::string bytes;
  if (!ReadInSteps(file, progress, bytes)) return;
  if (LooksLikeRtf(bytes))
    OpenRtf(pane, std::move(bytes), progress, quarter);
  else
    OpenPlainText(pane, bytes, progress, quarter);
}

bool PaneFiles::ReadInSteps(QFile& file, ProgressWindow& progress, std::string& bytes) {
  bytes.reserve(static_cast<size_t>(std::max<qint64>(0, file.size())));
  std::vector<char> chunk(std::max<size_t>(1, Pacing.chunkBytes));
  for (;;) {
    const qint64 got = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
    if (got < 0) {
      progress.Close();
      Report(window_, "The file " + CD.FileName +
                          " could not be read: " + file.errorString().toLocal8Bit().toStdString() + ".");
      return false;
    }
    if (got == 0) return true;
    bytes.append(chunk.data(), static_cast<size_t>(got));
    // A file that grew while it was read is held to the same bound.
    if (static_cast<qint64>(bytes.size()) > kLargestOpenedFile) {
      progress.Close();
      Report(window_, TooLargeMessage(CD.FileName, static_cast<qint64>(bytes.size())));
      return false;
    }
    if (!progress.Advance(static_cast<long long>(bytes.size()))) return false;
  }
}

void PaneFiles::OpenRtf(RichTextBox& pane, std::string bytes, ProgressWindow& progress, long long quarter) {
  const RtfReadResult read = ReadPaneRtf(bytes, [&progress, quarter](size_t at) {
    return progress.Advance(quarter + static_cast<long long>(at));
  });
  if (read.stopped) return;
  if (!read.ok) {
    progress.Close();
    Report(window_, "The file " + CD.FileName + " could not be read as RTF: " + read.error + ".");
    return;
  }
  // The file's bytes are done with: the pane's text is built from the document alone.
  std::string().swap(bytes);
  Stretches longest;
  LaidOutHeight height(pane);
  size_t textSize = 0;
  for (const RtfRun& run : read.document.runs) {
    longest.Add(run.text);
    height.Add(ByteTextToQString(run.text, pane.TextKind()), SizingFormat(run.format));
    textSize += run.text.size();
    if (!height.Fits()) break;
  }
  if (Refused(progress, longest, height)) return;
  if (!LoadPaneDocument(pane, read.document, StepsOf(progress, 2 * quarter, textSize, 2 * quarter))) return;
  // An RTF file has no line ends of its own: saved as text, the pane keeps those of the text file
  // last opened into it (an LF file saved as RTF and opened again saves back with LF, not CR LF).
  if (read.unmapped > 0 && Status) Status(UnmappedStatusText(read));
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

bool PaneFiles::Refused(ProgressWindow& progress, const Stretches& longest, const LaidOutHeight& height) {
  std::string why = longest.TooLong(CD.FileName);
  if (why.empty() && !height.Fits()) why = TooTallMessage(CD.FileName);
  if (why.empty()) return false;
  progress.Close();
  Report(window_, why);
  return true;
}

void PaneFiles::OpenPlainText(RichTextBox& pane, std::string_view bytes, ProgressWindow& progress,
                              long long quarter) {
  const TextFileDecoding decoding = ChooseTextFileDecoding(bytes);
  // First the text's words, paragraphs and height, with nothing built: a text the pane cannot show
  // is refused before it takes the time and memory of building it.
  PieceCounts counts;
  Stretches longest;
  LaidOutHeight height(pane);
  size_t textSize = 0;
  const bool measured = ForEachPiece(
      bytes, decoding, Pacing.chunkBytes, pane.TextKind(), counts,
      [&](const PlainPiece& piece) {
        longest.Add(piece.characters);
        height.Add(piece.characters);
        textSize += static_cast<size_t>(piece.characters.size());
        return height.Fits();
      },
      [&](size_t at) { return progress.Advance(quarter + static_cast<long long>(at)); });
  if (Refused(progress, longest, height) || !measured) return;

  // Then the pane's text: English in the pane's own font, Tamil in the TAM font. The Tamil pane's own
  // font is the TAM font: there every piece keeps it, since a paragraph that changes format at every
  // word takes the pane far longer to lay out.
  QTextCharFormat tamFormat;
  if (pane.TextKind() != ByteTextKind::Tam) tamFormat.setFontFamilies({QString::fromLatin1(kTamFontFamily)});
  PaneDocumentBuilder builder(pane, StepsOf(progress, 2 * quarter, textSize, 2 * quarter));
  PieceCounts again;
  LineEndCounts lineEnds;
  const bool built = ForEachPiece(
      bytes, decoding, Pacing.chunkBytes, pane.TextKind(), again,
      [&](const PlainPiece& piece) {
        return builder.AppendCharacters(piece.characters, piece.tam ? tamFormat : QTextCharFormat());
      },
      [](size_t) { return true; }, &lineEnds);
  if (!built) return;
  lineEnds_[&pane] = std::string(lineEnds.Commonest());
  pane.Editor()->setCurrentCharFormat(QTextCharFormat());
  builder.Finish();
  const std::string status = DecodingStatusText(decoding, counts);
  if (!status.empty() && Status) Status(status);
}

std::string_view PaneFiles::LineEndOf(const RichTextBox& pane) const {
  const auto found = lineEnds_.find(&pane);
  return found == lineEnds_.end() ? std::string_view(kLineBreak) : std::string_view(found->second);
}

void PaneFiles::ForgetFile(const RichTextBox& pane) {
  lineEnds_.erase(&pane);
}

void PaneFiles::Save(RichTextBox& pane, const std::string& title) {
  CD.DialogTitle = title;
  CD.Flags = kSaveFlags;
  CD.Filter = FileDialog::kDocumentFilter;
  if (!CD.ShowSave(&window_)) return;

  int leftOut = 0;
  const bool plain = IsPlainTextName(CD.FileName);
  const std::string bytes =
      plain ? PlainTextBytes(pane, LineEndOf(pane), leftOut) : WriteRtf(PaneDocument(pane), DefaultFont);
  std::string reason;
  if (!WriteWhole(CD.FileName, bytes, &reason)) {
    Report(window_, "The file " + CD.FileName + " could not be saved: " + reason + ".");
    return;
  }
  if (Saved) Saved(pane, CD.FileName);
  if (leftOut > 0 && Status)
    Status(Counted(static_cast<size_t>(leftOut), "Tamil glyph code has", "Tamil glyph codes have") +
           " no Unicode form and " + (leftOut == 1 ? "was" : "were") + " left out of " + CD.FileName);
}

}  // namespace orunel
