#pragma once
// Open, Save English/Tamil Content and Print English/Tamil Content of the main window. All of them use
// the window's one common dialog CD, which keeps its title, flags and file name between uses.
#include <cstddef>
#include <string>

#include "ui/common/file_dialog.h"

class QWidget;

namespace orunel {

class RichTextBox;

class PaneFiles {
 public:
  explicit PaneFiles(QWidget& window) : window_(window) {}

  FileDialog CD;
  // The first face of a saved RTF's font table, beside the faces the pane uses: the English font.
  std::string DefaultFont = "MS Sans Serif";

  // Loads the chosen file into the pane: RTF with its formatting, anything else as plain text. A file
  // that cannot be read, RTF that cannot be parsed, or text with a word longer than
  // kLongestLoadedWord is reported and leaves the pane as it was.
  void Open(RichTextBox& pane);
  // Saves the pane under the chosen name: plain text (one byte a character) for a name ending in
  // ".txt" in any case, RTF otherwise. The file is replaced only once it is completely written.
  void Save(RichTextBox& pane, const std::string& title);
  // Prints the pane's selection, or the whole pane when nothing is selected, with its fonts. An empty
  // title leaves the dialog's last title.
  void Print(RichTextBox& pane, const std::string& title);

  // Writes bytes to path through a temporary file renamed over it; false with the reason on failure.
  static bool WriteWhole(const std::string& path, const std::string& bytes, std::string* reason);

 private:
  QWidget& window_;
};

// The longest word (bytes without a blank, tab or line break) Open loads; a file with a longer one
// is refused whole, since the pane would take minutes to lay it out.
inline constexpr size_t kLongestLoadedWord = 4096;

// True when the file name's last four characters are ".txt" in any case.
bool IsPlainTextName(const std::string& fileName);

}  // namespace orunel
