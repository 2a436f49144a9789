#pragma once
// The print dialog. It sets up the printer that the caller then prints on; it never changes the
// system's default printer. A test queues answers: accept (printing into a PDF file, with an
// orientation) or cancel.
#include <optional>
#include <string>
#include <vector>

#include "ui/common/answer_queue.h"

class QPrinter;
class QWidget;

namespace orunel {

class PrintDialog {
 public:
  // Flag values as the dialog knows them.
  static constexpr int kSelection = 1;
  static constexpr int kNoPageNums = 8;
  static constexpr int kReturnDc = 256;

  struct Answer {
    std::optional<std::string> pdfFile;  // nothing: Cancel
    bool landscape = false;
    int resolution = 0;  // dots per inch; 0: the printer's own
  };

  // Shows the dialog for printer; false on cancel.
  static bool Show(QWidget* parent, QPrinter& printer, const std::string& title, int flags);

  static void QueueAnswer(Answer answer);
  // Test use: the titles and flags of the dialogs answered from the queue since the last call.
  struct Shown {
    std::string title;
    int flags;
  };
  static std::vector<Shown> TakeShown();

 private:
  static AnswerQueue<Answer, Shown>& Queue();
};

}  // namespace orunel
