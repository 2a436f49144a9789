#include "ui/common/print_dialog.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace orunel {

std::deque<PrintDialog::Answer>& PrintDialog::Queue() {
  static std::deque<Answer> queue;
  return queue;
}

std::vector<PrintDialog::Shown>& PrintDialog::ShownLog() {
  static std::vector<Shown> log;
  return log;
}

void PrintDialog::QueueAnswer(Answer answer) {
  Queue().push_back(std::move(answer));
}

void PrintDialog::Reset() {
  Queue().clear();
  ShownLog().clear();
}

std::vector<PrintDialog::Shown> PrintDialog::TakeShown() {
  std::vector<Shown> shown = std::move(ShownLog());
  ShownLog().clear();
  return shown;
}

bool PrintDialog::Show(QWidget* parent, QPrinter& printer, const std::string& title, int flags) {
  if (!Queue().empty()) {
    ShownLog().push_back({title, flags});
    const Answer answer = Queue().front();
    Queue().pop_front();
    if (!answer.pdfFile) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(*answer.pdfFile));
    printer.setPageOrientation(answer.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
  }
  QPrintDialog dialog(&printer, parent);
  if (!title.empty()) dialog.setWindowTitle(QString::fromLocal8Bit(title));
  QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
  options.setFlag(QAbstractPrintDialog::PrintPageRange, !(flags & kNoPageNums));
  options.setFlag(QAbstractPrintDialog::PrintSelection, (flags & kSelection) != 0);
  dialog.setOptions(options);
  if (flags & kSelection) printer.setPrintRange(QPrinter::Selection);
  // The chosen printer serves this print only; the system's default printer stays as it is.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace orunel
