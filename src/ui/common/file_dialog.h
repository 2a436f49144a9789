#pragma once
// The main window's one common dialog for opening, saving and printing files: it keeps its title,
// flags and file name from one use to the next. Every open or save dialog of the program goes through
// here; a test queues the file names (or a cancel) that the next dialogs answer.
#include <optional>
#include <string>
#include <vector>

#include "ui/common/answer_queue.h"

class QWidget;

namespace orunel {

class FileDialog {
 public:
  // Flag values as the dialog knows them.
  static constexpr int kOverwritePrompt = 2;
  static constexpr int kNoChangeDir = 8;

  // "Text (*.txt)|*.txt|RichText Format (*.rtf)|*.rtf|All Files (*.*)|*.*"
  static constexpr const char* kDocumentFilter =
      "Text (*.txt)|*.txt|RichText Format (*.rtf)|*.rtf|All Files (*.*)|*.*";

  std::string DialogTitle;
  int Flags = 0;
  std::string FileName;  // the chosen file, as a path in the local encoding
  std::string Filter;
  // 1-based index of the filter the user chose (1 = the first pattern pair).
  int FilterIndex = 1;

  // Shows the open or save dialog over parent. False on cancel, FileName unchanged. With the
  // overwrite prompt flag a save to an existing file asks first; No returns to the dialog.
  // A save name without an extension gets the chosen filter's extension before that question.
  bool ShowOpen(QWidget* parent);
  bool ShowSave(QWidget* parent);

  // The extension (without the dot) of the pattern of filter entry index, or "" for "*.*".
  std::string FilterExtension(int index) const;

  // A save name without an extension gets the extension of the chosen filter ("*.*" adds none).
  std::string WithFilterExtension(const std::string& name, int filterIndex) const;

  // Test use: the next dialogs answer these instead of showing. A file name chooses it with the filter
  // given (1-based); nothing means Cancel.
  struct Answer {
    std::optional<std::string> fileName;
    int filterIndex = 1;
  };
  static void QueueAnswer(Answer answer);
  // Test use: the titles of the dialogs answered from the queue since the last call.
  static std::vector<std::string> TakeShownTitles();

 private:
  bool Show(QWidget* parent, bool save);
  // The answers, recording the title of each answered dialog.
  static AnswerQueue<Answer, std::string>& Queue();
};

}  // namespace orunel
