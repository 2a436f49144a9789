/*
 * Shows the print dialog for a printer, or answers it from a queue that a test fills. A queued
 * answer either cancels or sets the printer to write a PDF file with the given orientation and
 * resolution. The queue also keeps the title and flags each answered call asked with.
 */
#include "ui/common/print_dialog.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/common/modal_script.h"

namespace orunel {

AnswerQueue<PrintDialog::Answer, PrintDialog::Shown>& PrintDialog::Queue() {
  static AnswerQueue<Answer, Shown> queue("PrintDialog");
  return queue;
}

void PrintDialog::QueueAnswer(Answer answer) {
  Queue().Push(std::move(answer));
}

std::vector<PrintDialog::Shown> PrintDialog::TakeShown() {
  return Queue().TakeAsked();
}

bool PrintDialog::Show(QWidget* parent, QPrinter& printer, const std::string& title, int flags) {
  // Take is given this call's title and flags, which TakeShown later hands back; with no answer
  // queued the real dialog shows.
  if (const auto answer = Queue().Take({title, flags})) {
    if (!answer->pdfFile) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(*answer->pdfFile));
    printer.setPageOrientation(answer->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (answer->resolution > 0) printer.setResolution(answer->resolution);
    return true;
  }
  const ActivateUnderWhenDone activateUnder(parent);
  QPrintDialog dialog(&printer, parent);
  if (!title.empty()) dialog.setWindowTitle(QString::fromLocal8Bit(title));
  QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
  // The page range choice shows unless kNoPageNums is set, and the selection choice only with
  // kSelection, which also starts the printer on the selection.
  options.setFlag(QAbstractPrintDialog::PrintPageRange, !(flags & kNoPageNums));
  options.setFlag(QAbstractPrintDialog::PrintSelection, (flags & kSelection) != 0);
  dialog.setOptions(options);
  if (flags & kSelection) printer.setPrintRange(QPrinter::Selection);
  // The chosen printer serves this print only; the system's default printer stays as it is.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace orunel
