#pragma once
// Open, Save English/Tamil Content and Print English/Tamil Content of the main window. All of them use
// the window's one common dialog CD, which keeps its title, flags and file name between uses.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/common/file_dialog.h"
#include "ui/common/pane_rtf.h"

class QFile;
class QWidget;

namespace orunel {

class LaidOutHeight;
class ProgressWindow;
class RichTextBox;
class Stretches;

class PaneFiles {
 public:
  explicit PaneFiles(QWidget& window) : window_(window) {}

  // The Open dialog's kinds: first every kind Open reads, then those of the save dialogs.
  static constexpr const char* kOpenFilter =
      "Text and RichText (*.txt;*.rtf)|*.txt;*.rtf|Text (*.txt)|*.txt|RichText Format (*.rtf)|*.rtf|"
      "All Files (*.*)|*.*";

  FileDialog CD;
  // The first face of a saved RTF's font table, beside the faces the pane uses: the English font.
  std::string DefaultFont = "MS Sans Serif";
  // Shows a note in the status line (characters of an opened file that have no form in the pane).
  std::function<void(const std::string&)> Status;
  // Told of each pane saved, with the file's name, once the file is completely written.
  std::function<void(const RichTextBox&, const std::string&)> Saved;
  // How a long Open goes: the file is read and its text goes in chunk by chunk, under a progress
  // window that lets the user stop it. The window shows at once for a file large enough to take half a
  // second or more (a build for users reads a few megabytes a second), else once the load has taken
  // showProgressAfterMs (tests make all three small).
  struct LoadPacing {
    size_t chunkBytes = 256 * 1024;
    int showProgressAfterMs = 500;
    size_t showProgressAtOnceFromBytes = 1024 * 1024;
  };
  LoadPacing Pacing;

  // Loads the chosen file into the pane: RTF with its formatting, anything else as plain text (read as
  // platform/text_file_decoding.h says, English with every character it holds, Unicode Tamil as TAM
  // text); the pane's own font comes back before. A file larger than kLargestOpenedFile (refused
  // before it is read), a file that cannot be read, RTF that cannot be parsed, text with a word
  // longer than kLongestLoadedWord or a paragraph longer than kLongestLoadedParagraph, and text too
  // tall to lay out (LaidOutHeight) are reported naming the file and leave the pane as it was; so
  // does a load the user stops. The status line says how a text file that is not plain UTF-8 was
  // read, and counts the characters translation has no form for and Tamil left out.
  void Open(RichTextBox& pane);
  // Saves the pane under the chosen name: UTF-8 plain text (Tamil as Unicode Tamil) for a name ending
  // in ".txt" in any case, RTF otherwise. Plain text ends its lines as the text file last opened into
  // the pane ended most of its own ("\r\n", "\n" or "\r"), else in "\r\n". The file is replaced only once it
  // is completely written. TAM glyph codes that have no Unicode form, left out of plain text, are counted in
  // the status line.
  void Save(RichTextBox& pane, const std::string& title);
  // Prints the pane's selection, or the whole pane when nothing is selected, with its fonts, in parts
  // the text layout can hold and under a progress window with Cancel once it takes a while; a PDF
  // file's Tamil extracts as Unicode Tamil. An empty title leaves the dialog's last title.
  void Print(RichTextBox& pane, const std::string& title);

  // The pane's text no longer comes from the file last opened into it (New): its line ends go.
  void ForgetFile(const RichTextBox& pane);

  // Writes bytes to path through a temporary file renamed over it; false with the reason on failure.
  static bool WriteWhole(const std::string& path, const std::string& bytes, std::string* reason);

 private:
  // Reads the whole file in chunks under the progress window; false (after telling the user of a
  // failure) when it could not be read or the user stopped.
  bool ReadInSteps(QFile& file, ProgressWindow& progress, std::string& bytes);
  // The second and last quarters of the load, each quarter being as many units as the file has bytes.
  void OpenRtf(RichTextBox& pane, std::string bytes, ProgressWindow& progress, long long quarter);
  void OpenPlainText(RichTextBox& pane, std::string_view bytes, ProgressWindow& progress, long long quarter);
  std::string OpeningCaption() const;
  // Steps that fill share units of the progress bar, after before units, as textSize bytes go in.
  LoadSteps StepsOf(ProgressWindow& progress, long long before, size_t textSize, long long share) const;
  // True (after telling the user) when the text holds a word or paragraph too long to lay out, or is
  // too tall.
  bool Refused(ProgressWindow& progress, const Stretches& longest, const LaidOutHeight& height);

  std::string_view LineEndOf(const RichTextBox& pane) const;

  QWidget& window_;
  // The line end of the text file last opened into a pane.
  std::map<const RichTextBox*, std::string> lineEnds_;
};

// The longest word (bytes without a blank, tab or line break) and the longest paragraph (bytes
// without a line break) Open loads; a file with a longer one is refused whole. The pane lays out a
// whole paragraph at once, in time that grows faster than its length (measured CPU time, 800 pixels
// wide: 64 KB 0.15 s, 128 KB 0.24 s, 256 KB 0.52 s, 512 KB 0.88 s, 1 MB 2.2 s; a 5 MB word took
// minutes). At 128 KB a paragraph takes about as long as one of the steps in which the pane lays out
// ordinary text in the background. Words up to 4,096 letters add a fifth to a paragraph's time,
// words of 16,384 letters more than double it.
inline constexpr size_t kLongestLoadedWord = 4096;
inline constexpr size_t kLongestLoadedParagraph = 128 * 1024;
// The largest file Open reads. Its text must also lay out no taller than kTallestLaidOutPixels:
// ordinary English fills the pane's lines at about 100 bytes a line, so a file of this size is
// already taller than that on a wide screen; the bound refuses a larger file before it is read.
inline constexpr long long kLargestOpenedFile = 64LL * 1024 * 1024;

// True when the file name's last four characters are ".txt" in any case.
bool IsPlainTextName(const std::string& fileName);

}  // namespace orunel
